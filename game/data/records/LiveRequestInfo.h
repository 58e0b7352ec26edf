/*
 * Holds one row of the live request table and tells the parser how that row is laid out. Integer
 * and string columns sit in private Masked members behind getters, while floats and enums are
 * plain public members. Columns() ties each member, private ones included, to its column label,
 * and the table type passes this class to DataParser with a std::string key. A new column needs a
 * member and a Columns() entry, plus a getter if it is masked.
 */
#pragma once
// One viewer request.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsLive.h"

// One member per column, in column order; masked columns are read through their getters.
class LiveRequestInfo {
public:
    // Returned by value, like the other string getters here, so each call yields a separate
    // string. Keep the result in a local before taking c_str() or iterators from it, because the
    // temporary dies at the end of the full expression.
    std::string LiveRequestID() const { return mLiveRequestID.Get(); }
    // The empty braces start the enum at zero; without them a default-initialized record would
    // hold an indeterminate value.
    eLiveCondition LiveCondition{};
    std::string LiveConditionValue() const { return mLiveConditionValue.Get(); }
    float Chance = 0.0f;
    int PlayCountMin() const { return mPlayCountMin.Get(); }
    // DelayMin and DelayMax are independent columns, and this class does not check that the first
    // is the smaller. The gold, exp and mana reward pairs work the same way.
    float DelayMin = 0.0f;
    float DelayMax = 0.0f;
    float CoolTime = 0.0f;
    int GameLimit() const { return mGameLimit.Get(); }
    int Limit() const { return mLimit.Get(); }
    std::string MsgID() const { return mMsgID.Get(); }
    std::string SuccessMsgID() const { return mSuccessMsgID.Get(); }
    std::string FailMsgID() const { return mFailMsgID.Get(); }
    eRequestType RequestType{};
    std::string RequestValue() const { return mRequestValue.Get(); }
    int RequestCount() const { return mRequestCount.Get(); }
    int TimeLimit() const { return mTimeLimit.Get(); }
    int RewardGoldMin() const { return mRewardGoldMin.Get(); }
    int RewardGoldMax() const { return mRewardGoldMax.Get(); }
    int RewardExpMin() const { return mRewardExpMin.Get(); }
    int RewardExpMax() const { return mRewardExpMax.Get(); }
    int RewardManaMin() const { return mRewardManaMin.Get(); }
    int RewardManaMax() const { return mRewardManaMax.Get(); }
    std::string RewardItemID() const { return mRewardItemID.Get(); }
    int RewardItemNum() const { return mRewardItemNum.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // The labels are plain strings, so the types do not tie them to the members: swapping
        // "MsgID" and "FailMsgID" would still compile, as both members are masked strings.
        return std::tuple{
            Column<&LiveRequestInfo::mLiveRequestID>("LiveRequestID"),
            Column<&LiveRequestInfo::LiveCondition>("LiveCondition"),
            Column<&LiveRequestInfo::mLiveConditionValue>("LiveConditionValue"),
            Column<&LiveRequestInfo::Chance>("Chance"),
            Column<&LiveRequestInfo::mPlayCountMin>("PlayCountMin"),
            Column<&LiveRequestInfo::DelayMin>("DelayMin"),
            Column<&LiveRequestInfo::DelayMax>("DelayMax"),
            Column<&LiveRequestInfo::CoolTime>("CoolTime"),
            Column<&LiveRequestInfo::mGameLimit>("GameLimit"),
            Column<&LiveRequestInfo::mLimit>("Limit"),
            Column<&LiveRequestInfo::mMsgID>("MsgID"),
            Column<&LiveRequestInfo::mSuccessMsgID>("SuccessMsgID"),
            Column<&LiveRequestInfo::mFailMsgID>("FailMsgID"),
            Column<&LiveRequestInfo::RequestType>("RequestType"),
            Column<&LiveRequestInfo::mRequestValue>("RequestValue"),
            Column<&LiveRequestInfo::mRequestCount>("RequestCount"),
            Column<&LiveRequestInfo::mTimeLimit>("TimeLimit"),
            Column<&LiveRequestInfo::mRewardGoldMin>("RewardGoldMin"),
            Column<&LiveRequestInfo::mRewardGoldMax>("RewardGoldMax"),
            Column<&LiveRequestInfo::mRewardExpMin>("RewardExpMin"),
            Column<&LiveRequestInfo::mRewardExpMax>("RewardExpMax"),
            Column<&LiveRequestInfo::mRewardManaMin>("RewardManaMin"),
            Column<&LiveRequestInfo::mRewardManaMax>("RewardManaMax"),
            Column<&LiveRequestInfo::mRewardItemID>("RewardItemID"),
            Column<&LiveRequestInfo::mRewardItemNum>("RewardItemNum"),
        };
    }

private:
    // Members from here on are grouped by access, so their order is not the column order;
    // Columns() alone sets that.
    Masked<std::string> mLiveRequestID;
    Masked<std::string> mLiveConditionValue;
    Masked<int> mPlayCountMin;
    Masked<int> mGameLimit;
    Masked<int> mLimit;
    Masked<std::string> mMsgID;
    Masked<std::string> mSuccessMsgID;
    Masked<std::string> mFailMsgID;
    Masked<std::string> mRequestValue;
    Masked<int> mRequestCount;
    Masked<int> mTimeLimit;
    Masked<int> mRewardGoldMin;
    Masked<int> mRewardGoldMax;
    Masked<int> mRewardExpMin;
    Masked<int> mRewardExpMax;
    Masked<int> mRewardManaMin;
    Masked<int> mRewardManaMax;
    Masked<std::string> mRewardItemID;
    Masked<int> mRewardItemNum;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, LiveRequestInfo>;

// The std::string key type matches the value type of the first column, LiveRequestID.
class LiveRequestInfoTable : public DataParser<std::string, LiveRequestInfo> {
public:
    LiveRequestInfoTable();
};

/*
 * Describes one live-chat event row and the table of events keyed by LiveID. A row pairs a
 * condition with chances, limits, delays and the ranges for chat users, donations, viewers and
 * likes. Nothing is rolled or counted here: callers read the bounds and keep any running state,
 * such as time passed or times played, elsewhere.
 */
#pragma once
// One live-chat event.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsLive.h"

// One member per column, in column order; masked columns are read through their getters.
class LiveInfo {
public:
    std::string LiveID() const { return mLiveID.Get(); }
    eLiveCondition LiveCondition{};
    // Held as text whatever LiveCondition is, so code that needs a number for some condition has
    // to convert it.
    std::string LiveConditionValue() const { return mLiveConditionValue.Get(); }
    float Chance = 0.0f;
    int PlayCountMin() const { return mPlayCountMin.Get(); }
    // DelayMin and DelayMax are public floats, unlike the masked int ranges further down, so they
    // are read as fields and not called.
    float DelayMin = 0.0f;
    float DelayMax = 0.0f;
    float CoolTime = 0.0f;
    // GameLimit and Limit are two separate columns; neither is derived from the other.
    int GameLimit() const { return mGameLimit.Get(); }
    int Limit() const { return mLimit.Get(); }
    int ChatUserMin() const { return mChatUserMin.Get(); }
    int ChatUserMax() const { return mChatUserMax.Get(); }
    std::string MsgID() const { return mMsgID.Get(); }
    float DonationChance = 0.0f;
    // Gold, exp and mana each have their own min and max, while the donated item has one fixed
    // count in DonationItemNum(). The getters return the bounds unchanged, with no check that min
    // is below max, and whether max itself can be drawn is up to the caller.
    int DonationGoldMin() const { return mDonationGoldMin.Get(); }
    int DonationGoldMax() const { return mDonationGoldMax.Get(); }
    int DonationExpMin() const { return mDonationExpMin.Get(); }
    int DonationExpMax() const { return mDonationExpMax.Get(); }
    int DonationManaMin() const { return mDonationManaMin.Get(); }
    int DonationManaMax() const { return mDonationManaMax.Get(); }
    std::string DonationItemID() const { return mDonationItemID.Get(); }
    int DonationItemNum() const { return mDonationItemNum.Get(); }
    // Separate from MsgID(), so a row can name one message for the event and another for its
    // donation.
    std::string DonationMsgID() const { return mDonationMsgID.Get(); }
    int ViewerMin() const { return mViewerMin.Get(); }
    int ViewerMax() const { return mViewerMax.Get(); }
    int LikeMin() const { return mLikeMin.Get(); }
    int LikeMax() const { return mLikeMax.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // The 27 entries are 21 masked members and 6 public fields. Each min stands directly
        // before its max, which makes a swapped pair easy to miss: both have the same type, so the
        // compiler would accept it.
        return std::tuple{
            Column<&LiveInfo::mLiveID>("LiveID"),
            Column<&LiveInfo::LiveCondition>("LiveCondition"),
            Column<&LiveInfo::mLiveConditionValue>("LiveConditionValue"),
            Column<&LiveInfo::Chance>("Chance"),
            Column<&LiveInfo::mPlayCountMin>("PlayCountMin"),
            Column<&LiveInfo::DelayMin>("DelayMin"),
            Column<&LiveInfo::DelayMax>("DelayMax"),
            Column<&LiveInfo::CoolTime>("CoolTime"),
            Column<&LiveInfo::mGameLimit>("GameLimit"),
            Column<&LiveInfo::mLimit>("Limit"),
            Column<&LiveInfo::mChatUserMin>("ChatUserMin"),
            Column<&LiveInfo::mChatUserMax>("ChatUserMax"),
            Column<&LiveInfo::mMsgID>("MsgID"),
            Column<&LiveInfo::DonationChance>("DonationChance"),
            Column<&LiveInfo::mDonationGoldMin>("DonationGoldMin"),
            Column<&LiveInfo::mDonationGoldMax>("DonationGoldMax"),
            Column<&LiveInfo::mDonationExpMin>("DonationExpMin"),
            Column<&LiveInfo::mDonationExpMax>("DonationExpMax"),
            Column<&LiveInfo::mDonationManaMin>("DonationManaMin"),
            Column<&LiveInfo::mDonationManaMax>("DonationManaMax"),
            Column<&LiveInfo::mDonationItemID>("DonationItemID"),
            Column<&LiveInfo::mDonationItemNum>("DonationItemNum"),
            Column<&LiveInfo::mDonationMsgID>("DonationMsgID"),
            Column<&LiveInfo::mViewerMin>("ViewerMin"),
            Column<&LiveInfo::mViewerMax>("ViewerMax"),
            Column<&LiveInfo::mLikeMin>("LikeMin"),
            Column<&LiveInfo::mLikeMax>("LikeMax"),
        };
    }

private:
    // All string and int columns are kept here; the enum and the five floats are public.
    Masked<std::string> mLiveID;
    Masked<std::string> mLiveConditionValue;
    Masked<int> mPlayCountMin;
    Masked<int> mGameLimit;
    Masked<int> mLimit;
    Masked<int> mChatUserMin;
    Masked<int> mChatUserMax;
    Masked<std::string> mMsgID;
    Masked<int> mDonationGoldMin;
    Masked<int> mDonationGoldMax;
    Masked<int> mDonationExpMin;
    Masked<int> mDonationExpMax;
    Masked<int> mDonationManaMin;
    Masked<int> mDonationManaMax;
    Masked<std::string> mDonationItemID;
    Masked<int> mDonationItemNum;
    Masked<std::string> mDonationMsgID;
    Masked<int> mViewerMin;
    Masked<int> mViewerMax;
    Masked<int> mLikeMin;
    Masked<int> mLikeMax;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, LiveInfo>;

// The std::string argument is the key type and matches what LiveID() returns.
class LiveInfoTable : public DataParser<std::string, LiveInfo> {
public:
    // Takes no arguments because the table name is fixed in the .cpp file, which must be linked
    // for this constructor and the row reader.
    LiveInfoTable();
};

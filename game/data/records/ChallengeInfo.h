#pragma once
// One challenge.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsItem.h"

// One member per column, in column order; masked columns are read through their getters.
class ChallengeInfo {
public:
    std::string ChallengeID() const { return mChallengeID.Get(); }
    eChallengeType ChallengeType{};
    std::string GPGSID() const { return mGPGSID.Get(); }
    std::string Name() const { return mName.Get(); }
    std::string Description() const { return mDescription.Get(); }
    eMissionType MissionType{};
    std::string MissionValue() const { return mMissionValue.Get(); }
    int MissionCount() const { return mMissionCount.Get(); }
    int RewardGold() const { return mRewardGold.Get(); }
    int RewardManaDust() const { return mRewardManaDust.Get(); }
    std::string RewardItemID() const { return mRewardItemID.Get(); }
    int RewardItemNum() const { return mRewardItemNum.Get(); }
    std::string RewardCharID() const { return mRewardCharID.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&ChallengeInfo::mChallengeID>("ChallengeID"),
            Column<&ChallengeInfo::ChallengeType>("ChallengeType"),
            Column<&ChallengeInfo::mGPGSID>("GPGSID"),
            Column<&ChallengeInfo::mName>("Name"),
            Column<&ChallengeInfo::mDescription>("Description"),
            Column<&ChallengeInfo::MissionType>("MissionType"),
            Column<&ChallengeInfo::mMissionValue>("MissionValue"),
            Column<&ChallengeInfo::mMissionCount>("MissionCount"),
            Column<&ChallengeInfo::mRewardGold>("RewardGold"),
            Column<&ChallengeInfo::mRewardManaDust>("RewardManaDust"),
            Column<&ChallengeInfo::mRewardItemID>("RewardItemID"),
            Column<&ChallengeInfo::mRewardItemNum>("RewardItemNum"),
            Column<&ChallengeInfo::mRewardCharID>("RewardCharID"),
        };
    }

private:
    Masked<std::string> mChallengeID;
    Masked<std::string> mGPGSID;
    Masked<std::string> mName;
    Masked<std::string> mDescription;
    Masked<std::string> mMissionValue;
    Masked<int> mMissionCount;
    Masked<int> mRewardGold;
    Masked<int> mRewardManaDust;
    Masked<std::string> mRewardItemID;
    Masked<int> mRewardItemNum;
    Masked<std::string> mRewardCharID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, ChallengeInfo>;

class ChallengeInfoTable : public DataParser<std::string, ChallengeInfo> {
public:
    ChallengeInfoTable();
};

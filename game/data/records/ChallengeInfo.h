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

private:
    friend class ChallengeInfoTable;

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

class ChallengeInfoTable : public DataParser<std::string, ChallengeInfo> {
public:
    ChallengeInfoTable();

protected:
    void Parse() override;
};

#include "data/records/ChallengeInfo.h"

#include <utility>

ChallengeInfoTable::ChallengeInfoTable() : DataParser("ChallengeInfo") {}

void ChallengeInfoTable::Parse() {
    ChallengeInfo data;
    const std::optional<std::string> key = ToStr();
    data.mChallengeID.Set(key.value_or(std::string()));
    data.ChallengeType = ToEnum<eChallengeType>();
    data.mGPGSID.Set(ToStr().value_or(std::string()));
    data.mName.Set(ToStr().value_or(std::string()));
    data.mDescription.Set(ToStr().value_or(std::string()));
    data.MissionType = ToEnum<eMissionType>();
    data.mMissionValue.Set(ToStr().value_or(std::string()));
    data.mMissionCount.Set(ToInt());
    data.mRewardGold.Set(ToInt());
    data.mRewardManaDust.Set(ToInt());
    data.mRewardItemID.Set(ToStr().value_or(std::string()));
    data.mRewardItemNum.Set(ToInt());
    data.mRewardCharID.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}

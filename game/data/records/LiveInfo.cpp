#include "data/records/LiveInfo.h"

#include <utility>

LiveInfoTable::LiveInfoTable() : DataParser("LiveInfo") {}

void LiveInfoTable::Parse() {
    LiveInfo data;
    const std::optional<std::string> key = ToStr();
    data.mLiveID.Set(key.value_or(std::string()));
    data.LiveCondition = ToEnum<eLiveCondition>();
    data.mLiveConditionValue.Set(ToStr().value_or(std::string()));
    data.Chance = ToFloat();
    data.mPlayCountMin.Set(ToInt());
    data.DelayMin = ToFloat();
    data.DelayMax = ToFloat();
    data.CoolTime = ToFloat();
    data.mGameLimit.Set(ToInt());
    data.mLimit.Set(ToInt());
    data.mChatUserMin.Set(ToInt());
    data.mChatUserMax.Set(ToInt());
    data.mMsgID.Set(ToStr().value_or(std::string()));
    data.DonationChance = ToFloat();
    data.mDonationGoldMin.Set(ToInt());
    data.mDonationGoldMax.Set(ToInt());
    data.mDonationExpMin.Set(ToInt());
    data.mDonationExpMax.Set(ToInt());
    data.mDonationManaMin.Set(ToInt());
    data.mDonationManaMax.Set(ToInt());
    data.mDonationItemID.Set(ToStr().value_or(std::string()));
    data.mDonationItemNum.Set(ToInt());
    data.mDonationMsgID.Set(ToStr().value_or(std::string()));
    data.mViewerMin.Set(ToInt());
    data.mViewerMax.Set(ToInt());
    data.mLikeMin.Set(ToInt());
    data.mLikeMax.Set(ToInt());
    AddData(key, std::move(data));
}

#include "data/records/LiveRequestInfo.h"

#include <utility>

LiveRequestInfoTable::LiveRequestInfoTable() : DataParser("LiveRequestInfo") {}

void LiveRequestInfoTable::Parse() {
    LiveRequestInfo data;
    const std::optional<std::string> key = ToStr();
    data.mLiveRequestID.Set(key.value_or(std::string()));
    data.LiveCondition = ToEnum<eLiveCondition>();
    data.mLiveConditionValue.Set(ToStr().value_or(std::string()));
    data.Chance = ToFloat();
    data.mPlayCountMin.Set(ToInt());
    data.DelayMin = ToFloat();
    data.DelayMax = ToFloat();
    data.CoolTime = ToFloat();
    data.mGameLimit.Set(ToInt());
    data.mLimit.Set(ToInt());
    data.mMsgID.Set(ToStr().value_or(std::string()));
    data.mSuccessMsgID.Set(ToStr().value_or(std::string()));
    data.mFailMsgID.Set(ToStr().value_or(std::string()));
    data.RequestType = ToEnum<eRequestType>();
    data.mRequestValue.Set(ToStr().value_or(std::string()));
    data.mRequestCount.Set(ToInt());
    data.mTimeLimit.Set(ToInt());
    data.mRewardGoldMin.Set(ToInt());
    data.mRewardGoldMax.Set(ToInt());
    data.mRewardExpMin.Set(ToInt());
    data.mRewardExpMax.Set(ToInt());
    data.mRewardManaMin.Set(ToInt());
    data.mRewardManaMax.Set(ToInt());
    data.mRewardItemID.Set(ToStr().value_or(std::string()));
    data.mRewardItemNum.Set(ToInt());
    AddData(key, std::move(data));
}

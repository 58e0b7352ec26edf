#include "world/GameUtil.h"

#include "profile/AdsHelper.h"
#include "profile/USER.h"

void GameUtil::ShowRewardAds(std::function<void(bool)> callback) {
    if (USER::HasRemoveAds()) {
        if (callback) callback(true);
        return;
    }
    AdsHelper::ShowReward(std::move(callback));
}

#pragma once
// GameUtil: the shared game rules that several subsystems call.

#include <functional>

class GameUtil {
public:
    // rewarded ads: true at once for a player who owns the remove-ads row, else one
    // rewarded-ad request (AdsHelper::ShowReward)
    static void ShowRewardAds(std::function<void(bool)> callback);
};

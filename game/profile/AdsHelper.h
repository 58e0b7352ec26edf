#pragma once
// The game's entry to rewarded ads: one request shows the waiting window, asks the ads
// manager for a rewarded ad and answers the caller once: true when the reward was earned,
// false when no ad was ready or the ad closed without it. An ad that fails to open only
// closes the waiting window.

#include <functional>

class AdsHelper {
public:
    static void ShowReward(std::function<void(bool)> callback);
    // The second network's stand-by: answers false at once.
    static void WatchVideoRewardAds(const std::function<void(bool)>& callback);
};

/*
 * Wraps a rewarded show in a waiting window and reduces its results to one yes or no. The window
 * closes on every result, while the shared answered flag, which outlives this call, lets only the
 * first answer through: Success then Cancel gives true, and the Cancel is dropped.
 */
#include "profile/AdsHelper.h"

#include <memory>

#include "profile/AdMobManager.h"
#include "ui/UIWindowManager.h"

namespace {

constexpr const char* kWaitingWindow = "UIWindowWaiting";

}  // namespace

void AdsHelper::ShowReward(std::function<void(bool)> callback) {
    if (UIWindowManager::IsValid()) UIWindowManager::Inst()->ShowWindow(kWaitingWindow);
    // A watched ad reports its reward and then its close: the caller hears only the first.
    auto answered = std::make_shared<bool>(false);
    AdMobManager::ShowReward([callback = std::move(callback), answered](AdMobBase::Result result) {
        if (UIWindowManager::IsValid()) UIWindowManager::Inst()->CloseWindow(kWaitingWindow);
        auto answer = [&](bool earned) {
            if (*answered) return;
            *answered = true;
            if (callback) callback(earned);
        };
        switch (result) {
            case AdMobBase::Result::Success: answer(true); break;
            case AdMobBase::Result::Cancel: answer(false); break;
            // Capturing by reference works only because WatchVideoRewardAds answers before it
            // returns; a stored callback would be left with dangling references.
            case AdMobBase::Result::NotLoaded: WatchVideoRewardAds([&](bool earned) { answer(earned); }); break;
            case AdMobBase::Result::Failed:
            case AdMobBase::Result::Request: break;
        }
    });
}

void AdsHelper::WatchVideoRewardAds(const std::function<void(bool)>& callback) {
    if (callback) callback(false);
}

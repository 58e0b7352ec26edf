#pragma once
// One rewarded advertisement of a window at a time. While its answer is awaited the request
// is pending and the window keeps its other actions shut; the answer acts once, and only
// when the ad was watched and the window still shows (a window closed or destroyed
// meanwhile hears nothing).

#include <functional>
#include <memory>

class UIWindow;

class RewardAdRequest {
public:
    bool IsPending() const { return pending_ && *pending_; }

    // Nothing while one is pending. answered runs for every answer while the window exists
    // (to open its actions again); earned after it, for a watched ad on a shown window.
    void Ask(UIWindow* window, std::function<void()> earned, std::function<void()> answered);

private:
    std::shared_ptr<bool> pending_;
};

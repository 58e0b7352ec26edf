/*
 * Wraps an ad request so that it is answered once and only for a living window.
 */
#include "screens/RewardAdRequest.h"

#include "engine/object/Ref.h"
#include "ui/UIWindow.h"
#include "world/GameUtil.h"

void RewardAdRequest::Ask(UIWindow* window, std::function<void()> earned, std::function<void()> answered) {
    if (IsPending() || !window) return;
    auto pending = std::make_shared<bool>(true);
    // Shared with the callback, so the flag outlives this object.
    pending_ = pending;
    engine::Ref<UIWindow> owner(window);
    GameUtil::ShowRewardAds([pending, owner, earned = std::move(earned), answered = std::move(answered)](bool watched) {
        if (!*pending) return;
        *pending = false;
        // The flag is already down, so answered may ask again.
        if (!owner) return;
        if (answered) answered();
        if (watched && owner->IsShow() && earned) earned();
    });
}

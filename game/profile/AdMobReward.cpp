/*
 * Keeps one rewarded ad loaded and passes the outcome of showing it to a single stored callback.
 * Init and Request fill ad through an asynchronous load, Show plays it, and the close handler
 * hands over the result and starts the next load. Show tests showing_ and IsRequest before it
 * touches ad. Callbacks given to the ads service can outlive this object, so each first checks a
 * weak copy of alive.
 */
#include "profile/AdMobReward.h"

#include "engine/base/Log.h"
#include "engine/services/Services.h"

bool AdMobReward::IsLoaded() const { return ad && ad->CanShow(); }

void AdMobReward::Init() {
    if (!IsLoaded()) Request(false);
}

void AdMobReward::Request(bool force) {
    if (!IsValid()) return;
    if (ad) {
        ad->Destroy();
        ad.reset();
    }
    // A load already under way is not doubled; force skips this test, as the reload after a close
    // does.
    if (!force && IsRequest()) return;
    SetIsRequest(true);
    std::weak_ptr<bool> live = alive;
    engine::Services::Ads().Load(engine::AdKind::Rewarded, AosId,
                                 [this, live](std::shared_ptr<engine::Ad> loaded, std::optional<std::string> error) {
                                     // The captured this is a raw pointer, so no member may be
                                     // touched before this test.
                                     if (live.expired()) return;
                                     SetIsRequest(false);
                                     if (error) {
                                         engine::Log::Warning("Rewarded ad failed to load an ad with error : " + *error);
                                         return;
                                     }
                                     if (!loaded) {
                                         engine::Log::Warning("Unexpected error: Rewarded load event fired with null ad and null error.");
                                         return;
                                     }
                                     ad = std::move(loaded);
                                     ad->onClosed = [this, live] {
                                         if (live.expired()) return;
                                         engine::Log::Debug("Rewarded ad full screen content closed.");
                                         // Cleared before Hand, so a Show made in answer to the
                                         // result is not turned away as a second one.
                                         showing_ = false;
                                         Hand(Result::Cancel);
                                         Request(true);
                                     };
                                     ad->onFailedToOpen = [this, live](const std::string& why) {
                                         if (live.expired()) return;
                                         engine::Log::Warning("Rewarded ad failed to open full screen content with error : " + why);
                                         showing_ = false;
                                         Hand(Result::Failed);
                                     };
                                 });
}

bool AdMobReward::Show(ResultCallback callback) {
    if (showing_) {
        if (callback) callback(Result::Cancel);
        return false;
    }
    // Stored only after the showing_ test, or a refused request would replace the callback still
    // owed the result of the ad on screen.
    CallbackResult = std::move(callback);
    if (IsRequest()) {
        Hand(Result::Request);
        return true;
    }
    if (!IsLoaded()) {
        Request(false);
        Hand(Result::NotLoaded);
        return false;
    }
    std::weak_ptr<bool> live = alive;
    // Set before ad->Show: if that call reported a failure from inside itself, setting the flag
    // afterwards would leave it stuck at true.
    showing_ = true;
    ad->Show([this, live] {
        if (live.expired()) return;
        engine::Log::Debug("Rewarded ad granted a reward.");
        Hand(Result::Success);
    });
    return true;
}

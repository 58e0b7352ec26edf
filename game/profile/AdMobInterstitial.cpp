/*
 * Keeps one interstitial ad loaded and replaces it after use. Init() starts the first load, Show()
 * presents the ad if it is ready, and closing it or failing to open it leads back to Request() for
 * the next one.
 */
#include "profile/AdMobInterstitial.h"

#include "engine/base/Log.h"
#include "engine/services/Services.h"

bool AdMobInterstitial::IsLoaded() const { return ad && ad->CanShow(); }

void AdMobInterstitial::Init() {
    if (!IsLoaded()) Request(false);
}

void AdMobInterstitial::Request(bool) {
    if (!IsValid()) return;
    // The old ad goes first, so IsLoaded() stays false until a new one arrives.
    if (ad) {
        ad->Destroy();
        ad.reset();
    }
    // A weak reference does not prolong the flag's life, so it expires with the unit and the
    // callbacks below can test it before touching this.
    std::weak_ptr<bool> live = alive;
    engine::Services::Ads().Load(engine::AdKind::Interstitial, AosId,
                                 [this, live](std::shared_ptr<engine::Ad> loaded, std::optional<std::string> error) {
                                     if (live.expired()) return;
                                     if (error || !loaded) {
                                         engine::Log::Warning("interstitial ad failed to load an ad with error : " +
                                                              error.value_or("no ad"));
                                         // No retry is made here; a later Init(), Show() or
                                         // Request() call asks again.
                                         return;
                                     }
                                     ad = std::move(loaded);
                                     ad->onClosed = [this, live] {
                                         if (live.expired()) return;
                                         Request(false);
                                         IsShow = false;
                                     };
                                     ad->onFailedToOpen = [this, live](const std::string& why) {
                                         if (live.expired()) return;
                                         engine::Log::Warning("Interstitial ad failed to open full screen content with error : " + why);
                                         Request(false);
                                     };
                                 });
}

bool AdMobInterstitial::Show(ResultCallback callback) {
    CallbackResult = std::move(callback);
    if (IsLoaded()) {
        IsShow = true;
        ad->Show(nullptr);
        return true;
    }
    // The new load serves a later call; this one is answered with NotLoaded.
    Request(false);
    Hand(Result::NotLoaded);
    return false;
}

/*
 * Owns the reward and interstitial units and brings them up once the consent steps are done.
 * Inst() registers a template that fills in the unit ids from settings, and OnStart() then runs
 * consent update, consent form and ads start as a chain of callbacks. Reward results pass through
 * a coroutine before they reach the caller, which also lets a show wait for a pending request and
 * try again.
 */
#include "profile/AdMobManager.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "engine/services/Services.h"

namespace {

constexpr const char* kTemplate = "Prefab/AdMobManager";

engine::AdsService& Ads() { return engine::Services::Ads(); }

}  // namespace

AdMobManager* AdMobManager::Inst() {
    // The template must be registered before DontDestroy::Inst() runs, and the HasTemplate check
    // keeps it from being registered twice.
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    return DontDestroy::Inst();
}

void AdMobManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        auto* manager = root.AddComponent<AdMobManager>();
        manager->Reward.AosId = engine::Settings::String("ads", "rewardUnitAos");
        manager->Reward.IosId = engine::Settings::String("ads", "rewardUnitIos");
        manager->Reward.AosTestId = engine::Settings::String("ads", "rewardUnitAosTest");
        manager->Reward.IosTestId = engine::Settings::String("ads", "rewardUnitIosTest");
        manager->Interstitial.AosId = engine::Settings::String("ads", "interstitialUnitAos");
        manager->Interstitial.IosId = engine::Settings::String("ads", "interstitialUnitIos");
        manager->Interstitial.AosTestId = engine::Settings::String("ads", "interstitialUnitAosTest");
        manager->Interstitial.IosTestId = engine::Settings::String("ads", "interstitialUnitIosTest");
    });
}

void AdMobManager::Create(std::function<void(bool)> loadCallback) {
    // An existing manager is answered with true at once, without waiting for its consent steps.
    if (IsValid()) {
        if (loadCallback) loadCallback(true);
        return;
    }
    if (AdMobManager* made = Inst()) {
        made->LoadCallback = std::move(loadCallback);
    } else if (loadCallback) {
        loadCallback(false);
    }
}

void AdMobManager::AnswerLoad(bool ok) {
    // Moved out and cleared before the call, so each stored callback runs at most once and may
    // itself store a new one.
    std::function<void(bool)> callback = std::move(LoadCallback);
    LoadCallback = nullptr;
    if (callback) callback(ok);
}

void AdMobManager::OnStart() {
    // The callbacks may arrive after the manager is gone, so each tests this reference first.
    engine::Ref<AdMobManager> self(this);
    Ads().UpdateConsent(false, [self](std::optional<std::string> error) {
        if (!self) return;
        if (error) {
            engine::Log::Error("AdMobManager: consent information could not be updated: " + *error);
            return self->AnswerLoad(false);
        }
        Ads().ShowConsentFormIfRequired([self](std::optional<std::string> formError) {
            if (!self) return;
            if (formError) {
                engine::Log::Error("AdMobManager: the consent form failed: " + *formError);
                return self->AnswerLoad(false);
            }
            if (Ads().CanRequestAds()) {
                Ads().Start([self] {
                    if (!self) return;
                    self->Interstitial.Init();
                    self->Reward.Init();
                });
            }
            // True means the consent steps ended without an error. It is also sent when ads may
            // not be requested, and it does not wait for an ad to load.
            self->AnswerLoad(true);
        });
    });
}

bool AdMobManager::ShowReward(AdMobBase::ResultCallback callback) {
    AdMobManager* manager = Inst();
    if (!manager) {
        if (callback) callback(AdMobBase::Result::NotLoaded);
        return false;
    }
    engine::Ref<AdMobManager> self(manager);
    return manager->Reward.Show([self, callback](AdMobBase::Result result) {
        // The result goes to a coroutine instead of straight to the caller; if the manager is gone
        // by then, it is dropped.
        if (self) self->StartCoroutine(self->Deliver(result, callback));
    });
}

engine::Routine AdMobManager::Deliver(AdMobBase::Result result, AdMobBase::ResultCallback callback) {
    if (result == AdMobBase::Result::Request) {
        // Request means a load is still under way, so the caller hears nothing yet. Once
        // IsRequest() turns false the whole show is repeated with the same callback, and that
        // attempt's result comes back through here.
        co_await engine::WaitWhile{[this] { return Reward.IsRequest(); }};
        ShowReward(callback);
        co_return;
    }
    // Other results are held until the end of the frame, so the callback never runs inside the ad
    // unit's own call.
    co_await engine::WaitForEndOfFrame{};
    if (callback) callback(result);
}

void AdMobManager::ShowInterstitial() {
    if (AdMobManager* manager = Inst()) manager->Interstitial.Show([](AdMobBase::Result) {});
}

// IsValid() is tested first so that a mere query does not create the manager.
bool AdMobManager::IsShowInterstitial() { return IsValid() && Inst()->Interstitial.IsShow; }

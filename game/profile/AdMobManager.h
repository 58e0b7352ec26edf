#pragma once
// The ads manager: asks for consent and starts the ads service when it starts, keeps the
// rewarded and interstitial units, and delivers each result of a rewarded show to its
// caller one frame later (a load still under way is waited for, then shown).

#include <functional>

#include "core/DontDestroy.h"
#include "engine/runtime/Routine.h"
#include "profile/AdMobInterstitial.h"
#include "profile/AdMobReward.h"

class AdMobManager final : public DontDestroy<AdMobManager> {
public:
    AdMobInterstitial Interstitial;
    AdMobReward Reward;
    // the start-up's answer, owed until consent and start-up have run
    std::function<void(bool)> LoadCallback;

    // Makes the manager and keeps the callback for its start-up; answers true at once when
    // a manager exists already.
    static void Create(std::function<void(bool)> loadCallback);
    static bool ShowReward(AdMobBase::ResultCallback callback);
    static void ShowInterstitial();
    static bool IsShowInterstitial();

    static AdMobManager* Inst();
    static void RegisterTemplate();

protected:
    void OnStart() override;

private:
    void AnswerLoad(bool ok);
    engine::Routine Deliver(AdMobBase::Result result, AdMobBase::ResultCallback callback);
};

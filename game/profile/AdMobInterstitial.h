#pragma once
// The interstitial ad unit. The game never shows one; it is loaded at start-up like the
// rewarded unit and kept ready.

#include <memory>

#include "engine/services/AdsService.h"
#include "profile/AdMobBase.h"

class AdMobInterstitial final : public AdMobBase {
public:
    bool IsShow = false;

    bool IsLoaded() const override;
    void Init() override;
    bool Show(ResultCallback callback) override;
    void Request(bool force) override;

private:
    std::shared_ptr<engine::Ad> ad;
};

#pragma once
// The rewarded ad unit: one ad loaded ahead, shown on request, reloaded after every close.
// A watched ad hands Success and then Cancel (when it closes); a closed one Cancel only; an
// ad that cannot open Failed. One ad shows at a time: a request while one is on screen is
// handed Cancel at once, and the ad on screen and its caller are left alone.

#include <memory>

#include "engine/services/AdsService.h"
#include "profile/AdMobBase.h"

class AdMobReward final : public AdMobBase {
public:
    bool IsLoaded() const override;
    void Init() override;
    bool Show(ResultCallback callback) override;
    void Request(bool force) override;

private:
    std::shared_ptr<engine::Ad> ad;
    bool showing_ = false;  // from Show until the ad closes or fails to open
};

#pragma once
// The rewarded ad unit: one ad loaded ahead, shown on request, reloaded after every close.
// A watched ad hands Success and then Cancel (when it closes); a closed one Cancel only; an
// ad that cannot open Failed.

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
};

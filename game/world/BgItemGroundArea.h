#pragma once
// BgItemGroundArea: the ground kinds that act on the player character standing in their
// area (BgItemGroundDot, BgItemGroundSlow): the item's effect row (none when its id has
// none: the area then ignores the player), a box collider on the root shaped by the row's
// ColCenter and ColInfo, and contacts taken from the player character ("main") only.

#include <cstdint>

#include "core/ProjectLayers.h"
#include "data/records/MapItemSubInfo.h"
#include "engine/physics/TriggerListener.h"
#include "world/BgItemGround.h"

namespace engine {
class Collider;
}

class BaseChar;

class BgItemGroundArea : public BgItemGround, public engine::TriggerListener {
public:
    const MapItemSubInfo* SubData = nullptr;

    void Init() override;
    using BgItem::Init;
    void LoadData(const MapItemInfo* data) override;
    void UpdateArea() override;

    // the player character ("main") only
    std::uint32_t TriggerLayers() const override { return 1u << ProjectLayers::kMainCharLayer; }
    bool AcceptsTrigger(const engine::Collider& other) const override;

protected:
    // the character on the collider's object; none for another object
    static BaseChar* CharOf(const engine::Collider* other);
};

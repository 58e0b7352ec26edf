#pragma once
// UIItemSPUse: one of the two special-use item slots of the battle controls.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
}
class ItemInfo;

class UIItemSPUse final : public engine::Behaviour {
public:
    // the tank's ride, seconds
    static constexpr float kTankTime = 10.0f;

    engine::Ref<engine::Image> Icon;
    const ItemInfo* Data = nullptr;

    // with an item its icon shows; with none the slot is empty (the icon stays as it was)
    void Set(const ItemInfo* item);
    // how long the item's use lasts: X-Tos by the common constant, the tank 10 s, others 0
    float PlayTime() const;
    // the player's use of the slot's item; false without a player or when refused
    bool OnUse();
};

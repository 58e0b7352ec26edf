#pragma once
// GunSprite: the picture of a weapon a dropped item box shows on the ground: the gun and its
// magazine, stock, optic, grip and muzzle as sprites placed by the weapon row's part
// locations (hundredths of a unit). The renderers are set on the box's template. A part whose
// sprite the sprite table lacks stays hidden, and a gun whose picture the table lacks shows
// the item's icon instead.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class SpriteRenderer;
}
class WeaponInfo;

class GunSprite final : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> Gun, Mag, Stock, Optic, Grip, Muzzle;

    // every renderer hidden, then the item's gun and, with a weapon row, its parts
    void Set(const std::string& itemID);
    // the renderer shows the sprite of that name in lower case; an empty or unknown name
    // leaves it as it is
    static void SetSprite(engine::SpriteRenderer* renderer, const std::string& spriteName);
    void SetPos(const WeaponInfo* row);
    void SetAlpha(float alpha);
};

#pragma once
// GunIcon: a weapon's picture in the interface built from its parts: the gun and its
// magazine, stock, optic, grip and muzzle, each an image placed by the weapon row's part
// locations, the whole body placed by the item row's icon position.
//
// Callers (equipment rows and windows, the weapon choice, the item-box popup, the pause and
// character windows, reveals and rewards) call Set with an item id; SetMaterial with
// UIMaterialUtil::Get(DisableColor) greys an item the profile does not own, none restores it.
// A part whose sprite the sprite table lacks stays hidden, and a gun whose picture the table
// lacks shows the item's icon instead.

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
class Material;
class RectTransform;
}  // namespace engine
class WeaponInfo;

class GunIcon final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> Body;
    engine::Ref<engine::Image> Gun, Mag, Stock, Optic, Grip, Muzzle;

    // A gun icon under parent: the body and its six part images (hidden), sized w x h.
    static GunIcon* Create(engine::Transform* parent, float width, float height);

    // every part hidden, then the item's gun and, with a weapon row, its parts
    void Set(const std::string& itemID);
    // the body at (x, y), x mirrored when the body is mirrored on screen
    void SetPos(const engine::Vector3& position);
    // the five parts at the row's locations
    void SetPos(const WeaponInfo* row);
    // the part shows the sprite of that name in lower case; an empty or unknown name hides it
    static void SetSprite(engine::Image* image, const std::string& spriteName);
    void SetColor(const engine::Color& color);
    // one material for every part; none restores the default
    void SetMaterial(std::shared_ptr<engine::Material> material);
};

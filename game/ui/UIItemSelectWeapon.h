#pragma once
// UIItemSelectWeapon: a weapon card of the weapon choice: the weapon's name and picture on
// its grade's background; its button runs the callback.

#include <functional>
#include <string>

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class GunIcon;

class UIItemSelectWeapon final : public engine::Behaviour {
public:
    // set on the template
    engine::Ref<engine::Label> Name;
    engine::Ref<GunIcon> Gun;  // the weapon's picture built from its parts
    engine::Ref<engine::Image> ItemGrade;
    std::function<void()> Callback;

    // An id without an item row changes nothing.
    void SetData(const std::string& itemID, std::function<void()> callback);
    void OnSelectItem();

    // A card `name` of 210 x 300 under parent, placed as UIBuilder::Rect places it.
    static UIItemSelectWeapon* Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                      engine::Vector2 offset);
};

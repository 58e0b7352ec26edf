#pragma once
// UIItemEquipment: an item's icon cell (equipment groups and collections): the grade frame,
// the item's picture, a selection frame and the equipped mark. Items the player does not
// own are drawn dark: with the shared grey material, or by a dark tint where the scene has no
// material util. A weapon is drawn by its gun icon (the picture built from its parts).

#include <functional>

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class GunIcon;
class ItemInfo;

class UIItemEquipment final : public engine::Behaviour {
public:
    using ClickAction = std::function<void(UIItemEquipment*)>;

    // set on the template
    engine::Ref<engine::RectTransform> Body;  // everything but the frame
    engine::Ref<engine::Image> Grade;         // tinted by the item's grade
    engine::Ref<engine::Image> ItemImg;
    engine::Ref<engine::Image> DragonImg;
    engine::Ref<GunIcon> Gun;
    engine::Ref<engine::Image> Selected;  // the selection frame
    engine::Ref<engine::RectTransform> Equiped;

    const ItemInfo* Data = nullptr;
    ClickAction Click;
    engine::Ref<engine::Button> Btn;  // taken from the row's object when not set

    // No data hides the body.
    void Set(const ItemInfo* data, ClickAction click);
    void UpdateImage();
    // the dark look of items not owned and the equipped mark; nothing without data
    void Refresh();
    void OnSelectItem();
    // the selection frame, and the button usable exactly while not selected
    void Select(bool select);

    // A cell `name` of size x size under parent, placed as UIBuilder::Rect places it.
    static UIItemEquipment* Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor, float size,
                                   engine::Vector2 offset = {});
};

#pragma once
// LayoutItemCharacterSkin: a cell of the skin window's list: the skin's icon in its grade's
// frame, a lock while the player does not own it, a mark while the window's character wears
// it, and the selection frame. Tapping it selects it and tells the window.

#include <functional>

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseLayoutItem.h"

class ItemInfo;
class UIWindowCharacterSkin;

class LayoutItemCharacterSkin final : public BaseLayoutItem {
public:
    static constexpr float kSize = 112.0f;

    // set on the template
    engine::Ref<engine::Image> Grade, ItemImg;
    engine::Ref<engine::RectTransform> Selected, Equiped, EquipedOther, Lock;
    engine::Ref<engine::Button> Btn;  // the cell's own button when not set

    std::function<void(LayoutItemCharacterSkin*)> OnClick;
    engine::Ref<UIWindowCharacterSkin> SkinWin;
    const ItemInfo* ItemData = nullptr;

    void Init(UIWindow* parentWin, engine::Transform* parent, int index) override;
    void UpdateItem() override;
    void OnItemClick() override;
    void Select(bool selected);

    // the pool template "LayoutItemCharacterSkin"
    static void RegisterTemplate();
};

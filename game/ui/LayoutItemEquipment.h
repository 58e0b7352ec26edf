#pragma once
// LayoutItemEquipment: a cell of the equipment window: the group's title and one icon per
// item of the group, in the group's order, as many rows of icons as the group needs. A tap
// on an icon chooses that item in the window. The icons are the cell's own and go with it.

#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "profile/EquipmentGroupData.h"
#include "ui/BaseLayoutItem.h"

class UIItemEquipment;

class LayoutItemEquipment final : public BaseLayoutItem {
public:
    static constexpr float kWidth = 680.0f;
    static constexpr float kIconSize = 100.0f;
    static constexpr float kIconGap = 10.0f;
    static constexpr int kIconsPerRow = 6;

    // set on the template
    engine::Ref<engine::Label> Title;
    engine::Ref<engine::RectTransform> ItemNode;

    std::vector<engine::Ref<UIItemEquipment>> Items;
    EquipmentGroupData Data;

    void Init(UIWindow* parentWin, engine::Transform* parent, int index) override;
    void UpdateItem() override;

    // the cell's height for a group of that many items
    static float HeightFor(int items);

    // the pool template "LayoutItemEquipment"
    static void RegisterTemplate();

private:
    void ClearItems();
};

#pragma once
// LayoutItemCollection: a cell of the collection window: the bonus the set gives, the icons
// of its items (dark while not owned; a tap names the item) and the mark once the player
// owns them all.

#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/BaseLayoutItem.h"

class CollectionInfo;
class UIItemEquipment;

class LayoutItemCollection final : public BaseLayoutItem {
public:
    static constexpr float kWidth = 680.0f;
    static constexpr float kHeight = 170.0f;
    static constexpr int kItemCount = 5;

    // set on the template
    engine::Ref<engine::Label> Title, OptionName, OptionValue;
    engine::Ref<engine::Image> Complete;

    const CollectionInfo* Data = nullptr;
    std::vector<engine::Ref<UIItemEquipment>> Items;

    void Init(UIWindow* parentWin, engine::Transform* parent, int index) override;
    void UpdateItem() override;
    void OnTooltip(UIItemEquipment* icon);

    // the pool template "LayoutItemCollection"
    static void RegisterTemplate();

private:
    void UpdateComplete();
};

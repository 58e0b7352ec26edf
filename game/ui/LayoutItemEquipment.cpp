/*
 * Fills a cell with one equipment group and keeps it reusable for another index. Init drops the
 * old icons, copies the group's data from the window, sizes the cell with HeightFor and makes one
 * icon per item id, whose tap goes back to the window. UpdateItem afterwards only refreshes those
 * icons, so a changed list of ids needs Init again.
 */
#include "ui/LayoutItemEquipment.h"

#include <algorithm>

#include "core/UtilLabel.h"
#include "data/ITEM_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/FrontArt.h"
#include "screens/UIWindowEquipment.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemEquipment.h"

namespace {

constexpr float kTitleHeight = 46.0f;
constexpr float kPadding = 14.0f;

}  // namespace

float LayoutItemEquipment::HeightFor(int items) {
    // Rounds up to full rows: 7 items give (7 + 5) / 6 = 2 rows and a height of 46 + 200 + 10 + 14
    // = 270. An empty group still keeps one row, 160 high.
    const int rows = std::max(1, (items + kIconsPerRow - 1) / kIconsPerRow);
    return kTitleHeight + static_cast<float>(rows) * kIconSize + static_cast<float>(rows - 1) * kIconGap + kPadding;
}

void LayoutItemEquipment::ClearItems() {
    for (const engine::Ref<UIItemEquipment>& icon : Items) {
        if (!icon) continue;
        // Detached before it is destroyed, so that ItemNode holds no old icons when Init adds the
        // new ones and rebuilds the layout.
        icon->transform()->SetParent(nullptr, true);
        engine::Destroy(icon->gameObject());
    }
    Items.clear();
}

void LayoutItemEquipment::Init(UIWindow* parentWin, engine::Transform* parent, int index) {
    BaseLayoutItem::Init(parentWin, parent, index);
    ClearItems();
    auto* window = dynamic_cast<UIWindowEquipment*>(parentWin);
    // Without an equipment window the cell falls back to an empty group: no title, no icons, the
    // height of one row.
    Data = window ? window->GetData(index) : EquipmentGroupData{};
    // the group's title is already a text, not a key
    UIBuilder::SetText(Title.get(), Data.Title);
    if (auto* rect = MyRect()) rect->SetSizeDelta({kWidth, HeightFor(static_cast<int>(Data.ItemIDs.size()))});
    if (!window || !ItemNode) return;
    const engine::Ref<UIWindowEquipment> owner(window);
    for (const std::string& id : Data.ItemIDs) {
        UIItemEquipment* icon = UIItemEquipment::Create(*ItemNode->gameObject(), "Item", {0.0f, 1.0f}, kIconSize);
        icon->Set(ITEM_INFO::Get(id), [owner](UIItemEquipment* tapped) {
            if (owner) owner->OnSelectItem(tapped);
        });
        Items.emplace_back(icon);
    }
    // Runs after the loop, so that the grid places the complete set of icons.
    Extension::RebuildLayoutGroups(ItemNode.get());
}

void LayoutItemEquipment::UpdateItem() {
    for (const engine::Ref<UIItemEquipment>& icon : Items) {
        if (icon) icon->Refresh();
    }
}

void LayoutItemEquipment::RegisterTemplate() {
    engine::Resources::RegisterTemplate("LayoutItemEquipment", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kWidth, HeightFor(1)});
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.14f, 0.16f, 0.25f, 1.0f), true);
        auto* cell = root.AddComponent<LayoutItemEquipment>();
        cell->Title = UIBuilder::AddLabel(UIBuilder::Rect(root, "Title", {0.0f, 1.0f}, {kWidth - 40.0f, kTitleHeight - 6.0f}, {20.0f, -4.0f}),
                                          26, FrontArt::kGold, engine::TextAnchor::MiddleLeft);
        cell->Title->SetBestFit(true, 14, 26);
        // the icons fill rows from the top left, under the title
        engine::RectTransform* node = UIBuilder::Fill(root, "ItemNode", 16.0f, 0.0f, 16.0f, kTitleHeight);
        auto* grid = node->gameObject()->AddComponent<engine::LayoutGroup>();
        grid->SetKind(engine::LayoutGroup::Kind::Grid);
        grid->SetCellSize({kIconSize, kIconSize});
        grid->SetSpacing({kIconGap, kIconGap});
        cell->ItemNode = node;
    });
}

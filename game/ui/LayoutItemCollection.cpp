/*
 * Shows one collection set: its bonus as the title, its items as a row of icons, and a mark once
 * the player owns them all. Init binds the set and fills the icons, then UpdateComplete compares
 * the set with the inventory. UpdateItem repeats that comparison and refreshes the icons without
 * binding them again, which is enough when only the inventory has changed. A tap on an icon comes
 * back through OnTooltip, which asks the window manager for the tooltip.
 */
#include "ui/LayoutItemCollection.h"

#include <string>

#include "core/STRING.h"
#include "core/UtilResources.h"
#include "data/ABILITY_INFO.h"
#include "data/COLLECTION_INFO.h"
#include "data/ITEM_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/UIWindowCollection.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemEquipment.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowTooltip.h"
#include "world/GameUtil.h"

void LayoutItemCollection::Init(UIWindow* parentWin, engine::Transform* parent, int index) {
    BaseLayoutItem::Init(parentWin, parent, index);
    auto* window = dynamic_cast<UIWindowCollection*>(parentWin);
    Data = window ? window->GetData(index) : nullptr;
    UIBuilder::SetText(Title.get(), std::string());
    // The title was cleared just before, so a missing set or an unknown ability leaves it empty
    // instead of showing the previous bonus.
    if (Data && ABILITY_INFO::Get(Data->OptionType)) {
        UIBuilder::SetText(Title.get(), engine::Format("{0} + {1}", ABILITY_INFO::GetName(Data->OptionType).value_or(std::string()),
                                                       GameUtil::GetOptionValue(Data->OptionType, Data->OptionValue)));
    }
    const std::vector<std::string> ids = Data ? COLLECTION_INFO::GetItemIDs(*Data) : std::vector<std::string>{};
    const engine::Ref<LayoutItemCollection> self(this);
    // Walks the places, not the ids: a set with more items than places shows the first ones, yet
    // UpdateComplete still asks for all of them.
    for (std::size_t i = 0; i < Items.size(); ++i) {
        UIItemEquipment* icon = Items[i].get();
        if (!icon) continue;
        // a set of fewer items leaves its last places empty, frame and all
        icon->gameObject()->SetActive(i < ids.size());
        if (i < ids.size()) {
            // The handler keeps a reference to the cell and tests it, since the icon may call it
            // long after Init.
            icon->Set(ITEM_INFO::Get(ids[i]), [self](UIItemEquipment* tapped) {
                if (self) self->OnTooltip(tapped);
            });
        } else {
            // An unused place is handed no item and no handler, so that nothing of an earlier set
            // remains in it.
            icon->Set(nullptr, nullptr);
        }
    }
    UpdateComplete();
}

void LayoutItemCollection::UpdateComplete() {
    bool all = false;
    if (Data) {
        const std::vector<std::string> ids = COLLECTION_INFO::GetItemIDs(*Data);
        // a set that names no known item is never complete
        all = !ids.empty();
        for (const std::string& id : ids) all = all && USER::Inventory().HasItem(id);
    }
    Util::SetActive(Complete.get(), all);
}

void LayoutItemCollection::UpdateItem() {
    UpdateComplete();
    for (const engine::Ref<UIItemEquipment>& icon : Items) {
        if (icon) icon->Refresh();
    }
}

// A tap on a place without an item, or with no window manager running, is ignored. The tooltip is
// given the icon's body as the thing to point at.
void LayoutItemCollection::OnTooltip(UIItemEquipment* icon) {
    if (!icon || !icon->Data || !UIWindowManager::IsValid()) return;
    auto* tooltip = UIWindowManager::Find<UIWindowTooltip>();
    if (tooltip) tooltip->Show(ITEM_INFO::GetName(icon->Data).value_or(std::string()), icon->Body.get(), eTooltipEdge::Bottom);
}

void LayoutItemCollection::RegisterTemplate() {
    engine::Resources::RegisterTemplate("LayoutItemCollection", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kWidth, kHeight});
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.14f, 0.16f, 0.25f, 1.0f), true);
        auto* cell = root.AddComponent<LayoutItemCollection>();
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        cell->Title = UIBuilder::AddLabel(UIBuilder::Rect(root, "Title", {0.0f, 1.0f}, {440.0f, 44.0f}, {20.0f, -8.0f}), 28, FrontArt::kGold,
                                          engine::TextAnchor::MiddleLeft);
        cell->Title->SetBestFit(true, 14, 28);
        for (int i = 0; i < kItemCount; ++i) {
            // Places are 104 wide and 114 apart, a gap of 10: the first starts at x 20, the second
            // at 134, the third at 248.
            cell->Items.emplace_back(UIItemEquipment::Create(root, "Item", {0.0f, 0.0f}, 104.0f, {20.0f + 114.0f * static_cast<float>(i), 12.0f}));
        }
        engine::RectTransform* done = UIBuilder::Rect(root, "Complete", {1.0f, 1.0f}, {170.0f, 40.0f}, {-14.0f, -10.0f});
        cell->Complete = UIBuilder::AddImage(done, UIArt::Panel, FrontArt::kGreen, true);
        cell->Complete->SetRaycastTarget(false);
        texts->Add(UIBuilder::AddLabel(UIBuilder::Fill(*done->gameObject(), "Label", 4.0f, 0.0f, 4.0f, 0.0f), 22, engine::Color::white(),
                                       engine::TextAnchor::MiddleCenter),
                   "txt_challenge_completed");
        // The mark stays hidden until UpdateComplete finds the set fully owned.
        done->gameObject()->SetActive(false);
    });
}

/*
 * Turns a product type into a sorted list of row pointers and has the scroll view base lay them
 * out as cards. Clicks enter through the toggle overload of OnTab, which finds the type by the
 * tab's position and passes it to the typed overload; the first Show calls the typed one directly.
 * Both rely on curType_ and DataList to know what is open. The badges are refreshed apart from the
 * list, on showing and on enabling, and the description has its own fade held in DescTweener.
 */
#include "screens/UIWindowShop.h"

#include <algorithm>

#include "core/STRING.h"
#include "core/UtilLabel.h"
#include "core/UtilResources.h"
#include "data/SHOP_INFO.h"
#include "data/SOUND_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/LobbyWindowArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemNotification.h"

namespace {

// A badge with a UIItemNotification is given the count itself; a plain one is merely switched on
// while something remains. An absent badge is skipped.
void ShowBadge(engine::RectTransform* badge, int remain) {
    if (!badge) return;
    if (auto* count = badge->GetComponent<UIItemNotification>()) {
        count->SetCount(remain);
    } else {
        badge->gameObject()->SetActive(remain > 0);
    }
}

}  // namespace

void UIWindowShop::Show() {
    UIWindow::Show();
    if (!IsInit) {
        IsInit = true;
        OnTab(eProductType::Chest);
        // three and a half cards fill the view, the half telling that the list goes on
        engine::LayoutGroup* group = layoutGroup();
        if (group && group->kind() == engine::LayoutGroup::Kind::Horizontal) {
            const float cell = CellSize();
            // The space left after the padding and 3.5 cards is shared by the three gaps between
            // the first four cards. With a view of 1160, a left padding of 16 and cards of 280,
            // that is (1160 - 996) / 3, about 54.7. With cards of 320 it would be 8, so the
            // minimum of 20 applies.
            const float spacing = std::max(20.0f, (viewSize() - (cell * 3.5f + group->padding().left)) / 3.0f);
            group->SetSpacing({spacing, group->spacing().y});
            if (ItemNode()) Extension::RebuildLayoutGroups(ItemNode());
        }
    }
    UpdateNotification();
}

void UIWindowShop::OnEnabled() {
    UIWindowScrollView::OnEnabled();
    UpdateNotification();
}

void UIWindowShop::UpdateNotification() {
    ShowBadge(NotificationChest.get(), USER::GetReaminAdCount(eProductType::Chest));
    ShowBadge(NotificationCard.get(), USER::GetReaminAdCount(eProductType::Card));
}

void UIWindowShop::OnTab(eProductType type) {
    // The type is stored before the toggle is switched, and the old rows are cleared only
    // afterwards: the toggle's handler takes a matching type together with a filled list as
    // already open. Clearing first would make it load the tab a second time.
    curType_ = type;
    const int index = static_cast<int>(type);
    if (index < static_cast<int>(Tabs.size()) && Tabs[static_cast<std::size_t>(index)] && !Tabs[static_cast<std::size_t>(index)]->isOn()) {
        Tabs[static_cast<std::size_t>(index)]->SetIsOn(true);  // its handler sees the tab already open
    }
    DataList.clear();
    if (ShopInfoTable* table = SHOP_INFO::Table()) {
        for (const ShopInfo& row : table->DataList()) {
            // The list keeps pointers to the table's rows, not copies, so the rows must stay in
            // place while they are listed.
            if (row.ProductType == type) DataList.push_back(&row);
        }
    }
    // The stable sort keeps rows with equal display numbers in table order.
    std::stable_sort(DataList.begin(), DataList.end(),
                     [](const ShopInfo* a, const ShopInfo* b) { return a->DisplayNum() < b->DisplayNum(); });
    InitList(0, true, false);
    switch (type) {
        case eProductType::Chest: SetDesc(STRING::Get("txt_shop_desc_chest")); break;
        case eProductType::Package:
        case eProductType::Skin: SetDesc(STRING::Get("txt_shop_desc_item")); break;
        default:
            // The remaining types have no description, so the line fades out with its old text.
            // The running fade is stopped first, or two tweens would drive the same alpha.
            DescTweener.Kill();
            if (GroupDesc) DescTweener = engine::Tweens::Fade(GroupDesc.get(), 0.0f, 0.4f).SetUpdate(true);
            break;
    }
    if (ItemNode()) Extension::RebuildLayoutGroups(ItemNode());
}

void UIWindowShop::OnTab(engine::Toggle* toggle) {
    if (!toggle || !toggle->isOn()) return;
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        if (Tabs[i].get() != toggle) continue;
        // The type alone does not prove that a tab is open, because curType_ starts as Chest
        // before a list has been filled.
        if (static_cast<int>(i) == static_cast<int>(curType_) && !DataList.empty()) return;  // already open
        SOUND_INFO::Play("BT_COMMON_SOUND");
        OnTab(static_cast<eProductType>(i));
        return;
    }
}

void UIWindowShop::SetDesc(const std::string& text) {
    engine::ContentSizeFitter* fitter = Desc ? Desc->GetComponent<engine::ContentSizeFitter>() : nullptr;
    if (fitter) {
        // An earlier long text may have left the fitter off, so it is switched on again before
        // measuring. Fit gives the natural width at once: a text of 640 keeps that width, while
        // one of 1200 is set to 1000 and the fitter is turned off so that it cannot widen the
        // label again.
        fitter->SetEnabled(true);
        UIBuilder::SetText(Desc.get(), text);
        fitter->Fit();
        if (Extension::GetWidth(Desc.get()) >= kDescMaxWidth) {
            fitter->SetEnabled(false);
            Extension::SetWidth(Desc.get(), kDescMaxWidth);
        }
    }
    DescTweener.Kill();
    if (GroupDesc) {
        // Starting from zero makes the new text fade in fully, even when the previous one was
        // still visible.
        GroupDesc->SetAlpha(0.0f);
        DescTweener = engine::Tweens::Fade(GroupDesc.get(), 1.0f, 1.0f).SetUpdate(true);
    }
}

void UIWindowShop::PlayLoading() {
    for (const engine::Ref<LayoutItemShop>& cell : LayoutItemList) {
        if (cell) cell->PlayLoading();
    }
}

void UIWindowShop::UpdateWait() {
    for (const engine::Ref<LayoutItemShop>& cell : LayoutItemList) {
        if (cell) cell->UpdateWait();
    }
}

// ---- template

void UIWindowShop::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowShop", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowShop>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        UIWindowShop* self = window;
        engine::GameObject& node = LobbyWindowArt::Frame(root, *window, *texts, "txt_lobby_shop");

        // a tab per product type, in the types' order
        static constexpr const char* kTabKeys[] = {"txt_shop_tab_chest", "txt_shop_tab_package", "txt_shop_tab_skin",
                                                   "txt_shop_tab_card",  "txt_shop_tab_char",    "txt_shop_tab_promo"};
        auto* group = node.AddComponent<engine::ToggleGroup>();
        for (std::size_t i = 0; i < std::size(kTabKeys); ++i) {
            // Tabs are 180 wide and 194 apart, which leaves gaps of 14; the sixth starts at x = 30
            // + 194 * 5 = 1000.
            engine::Toggle* tab =
                LobbyWindowArt::Tab(node, group, "Tab", {0.0f, 1.0f}, {180.0f, 52.0f}, {30.0f + 194.0f * static_cast<float>(i), -80.0f});
            engine::Label* name = LobbyWindowArt::Text(*tab->gameObject(), "Name", {0.5f, 0.5f}, {170.0f, 44.0f}, {}, 24,
                                                       engine::Color::white(), engine::TextAnchor::MiddleCenter);
            name->SetBestFit(true, 12, 24);
            texts->Add(name, kTabKeys[i]);
            // The handler ignores the passed state, since OnTab reads it from the toggle itself.
            tab->SetOnValueChanged([self, tab](bool) { self->OnTab(tab); });
            window->Tabs.emplace_back(tab);
        }
        auto badge = [](engine::Toggle* tab) {
            UIItemNotification* made = UIItemNotification::Create(*tab->gameObject(), "Notification", {1.0f, 1.0f}, {4.0f, 4.0f});
            return made->GetComponent<engine::RectTransform>();
        };
        // Product types index Tabs directly here, so this has to follow the loop that fills it,
        // and the key order above must match the enum values.
        window->NotificationChest = badge(window->Tabs[static_cast<int>(eProductType::Chest)].get());
        window->NotificationCard = badge(window->Tabs[static_cast<int>(eProductType::Card)].get());

        // the cards, side by side
        engine::ScrollRect* scroll = UIBuilder::ScrollList(node, "Scroll", {0.5f, 1.0f}, {1160.0f, 446.0f}, {0.0f, -146.0f}, false, 20.0f);
        UIBuilder::AddImage(scroll->GetComponent<engine::RectTransform>(), UIArt::Panel, LobbyWindowArt::kWell, true);
        scroll->content()->GetComponent<engine::LayoutGroup>()->SetPadding({16.0f, 16.0f, 8.0f, 8.0f});
        window->ScrollView = scroll;

        // the tab's description
        engine::RectTransform* descNode = UIBuilder::Rect(node, "GroupDesc", {0.5f, 0.0f}, {1160.0f, 64.0f}, {0.0f, 16.0f});
        window->GroupDesc = descNode->gameObject()->AddComponent<engine::CanvasGroup>();
        window->Desc = LobbyWindowArt::Text(*descNode->gameObject(), "Desc", {0.5f, 0.5f}, {600.0f, 48.0f}, {}, 28,
                                            engine::Color(0.82f, 0.85f, 0.93f, 1.0f), engine::TextAnchor::MiddleCenter);
        // Only the width follows the text; SetDesc relies on this fitter to measure it.
        window->Desc->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetFit(true, false);
        root.SetActive(false);
    });
}

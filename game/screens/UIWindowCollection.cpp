/*
 * Fills a popup with two lists fed from different sources: the collection table's rows of one
 * grade, and the bonuses CollectionManager holds. Show is the way in: it names the tabs, builds
 * the grade's list on the first showing and refreshes its cells on later ones, and makes the bonus
 * rows anew every time. A tab's position in Tabs doubles as its grade value, which ties together
 * the template that makes the tabs, the code that names them and the code that switches between
 * them.
 */
#include "screens/UIWindowCollection.h"

#include "data/COLLECTION_INFO.h"
#include "data/SOUND_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "profile/CollectionManager.h"
#include "screens/FrontArt.h"
#include "screens/LobbyWindowArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"

namespace {

// Holds only while the grades run from zero without gaps and Legendary is the last, because tabs
// are made and read by casting an index to a grade.
constexpr int kGradeCount = static_cast<int>(eItemGrade::Legendary) + 1;

}  // namespace

// Called on every Show, since these names are set as finished text and not added to the template's
// keyed texts. A grade without text gets an empty label; an empty tab slot is skipped.
void UIWindowCollection::NameTabs() {
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        engine::Label* name = Tabs[i] ? Tabs[i]->GetComponentInChildren<engine::Label>(true) : nullptr;
        if (name) UIBuilder::SetText(name, GameUtil::GetGradeText(static_cast<eItemGrade>(i)).value_or(std::string()));
    }
}

void UIWindowCollection::Show() {
    NameTabs();
    UIWindow::Show();
    if (!IsInit) {
        IsInit = true;
        if (!Tabs.empty() && Tabs.front() && !Tabs.front()->isOn()) Tabs.front()->SetIsOn(true);
        // CurGrade already starts at the first tab's grade, so the toggle's handler sees that tab
        // as the current one and builds nothing. This direct call is what fills the list the first
        // time.
        OnTab(eItemGrade::Normal);
    } else {
        UpdateItemAll();
    }
    UpdateInfo();
}

// DataList keeps pointers to the table's own rows, so the table must hold them in place while they
// are listed. The list is filled before InitList, and the layout is rebuilt last, once the new
// cells are there.
void UIWindowCollection::OnTab(eItemGrade grade) {
    CurGrade = grade;
    DataList.clear();
    for (const CollectionInfo& row : COLLECTION_INFO::Table()->DataList()) {
        if (row.CollectionType == grade) DataList.push_back(&row);
    }
    InitList(0, true, false);
    if (ItemNode()) Extension::RebuildLayoutGroups(ItemNode());
}

// Runs for a toggle going off as well as on. Moving from tab 0 to tab 2 can bring two calls: tab 0
// is off and returns at once, tab 2 matches at i = 2, plays the sound and loads grade 2. The tab
// already shown does neither.
void UIWindowCollection::OnTab(engine::Toggle* toggle) {
    if (!toggle || !toggle->isOn()) return;
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        if (Tabs[i].get() != toggle || static_cast<eItemGrade>(i) == CurGrade) continue;
        SOUND_INFO::Play("BT_COMMON_SOUND");
        OnTab(static_cast<eItemGrade>(i));
        return;
    }
}

void UIWindowCollection::UpdateInfo() {
    for (const engine::Ref<UIItemCollection>& row : OptionItems) {
        if (!row) continue;
        // Detached before it is destroyed, so the layout rebuild at the end counts only the new
        // rows, whether or not the old objects are gone by then.
        row->transform()->SetParent(nullptr, true);
        engine::Destroy(row->gameObject());
    }
    // Emptied before the early return below, so without a manager or a scroll view no references
    // to destroyed rows remain.
    OptionItems.clear();
    CollectionManager* collections = CollectionManager::Inst();
    engine::RectTransform* content = OptionScrollView ? OptionScrollView->content() : nullptr;
    if (!collections || !content) return;
    for (const auto& [type, value] : collections->CollectionDic) {
        UIItemCollection* row = UIItemAbility::Create<UIItemCollection>(*content->gameObject(), "UIItemCollection", {0.5f, 1.0f}, {});
        row->Set(type, value);
        OptionItems.emplace_back(row);
    }
    Extension::RebuildLayoutGroups(content);
}

void UIWindowCollection::OnEquipment() {
    Close();
    UIWindowManager::Show("UIWindowEquipment");
}

void UIWindowCollection::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowCollection", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowCollection>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        UIWindowCollection* self = window;
        engine::GameObject& node = LobbyWindowArt::Frame(root, *window, *texts, "txt_lobby_collection");

        // the way to the equipment, beside the close button
        engine::Button* equipment = UIBuilder::AddButton(node, "BtnEquipment", {1.0f, 1.0f}, {230.0f, 64.0f}, {-92.0f, -12.0f}, FrontArt::kBlue);
        texts->Add(UIBuilder::ButtonLabel(equipment), "txt_lobby_equipment");
        equipment->SetOnClick([self] { self->OnEquipment(); });

        // a tab per grade
        auto* group = node.AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < kGradeCount; ++i) {
            // Each tab is 154 wide and steps by 164, which leaves a gap of 10: the tabs start at
            // 30, 194, 358 and so on.
            engine::Toggle* tab =
                LobbyWindowArt::Tab(node, group, "Tab", {0.0f, 1.0f}, {154.0f, 52.0f}, {30.0f + 164.0f * static_cast<float>(i), -80.0f});
            engine::Label* name = LobbyWindowArt::Text(*tab->gameObject(), "Name", {0.5f, 0.5f}, {144.0f, 44.0f}, {}, 24,
                                                       GameColor::GetGrade(static_cast<eItemGrade>(i)), engine::TextAnchor::MiddleCenter);
            name->SetBestFit(true, 12, 24);
            // The new state is ignored here because OnTab asks the toggle itself.
            tab->SetOnValueChanged([self, tab](bool) { self->OnTab(tab); });
            // Must be added in grade order, as the index is later cast back to the grade.
            window->Tabs.emplace_back(tab);
        }

        // the sets of the grade
        engine::ScrollRect* scroll = UIBuilder::ScrollList(node, "Scroll", {0.0f, 1.0f}, {710.0f, 500.0f}, {30.0f, -146.0f}, true, 10.0f);
        UIBuilder::AddImage(scroll->GetComponent<engine::RectTransform>(), UIArt::Panel, LobbyWindowArt::kWell, true);
        scroll->content()->GetComponent<engine::LayoutGroup>()->SetPadding({15.0f, 15.0f, 12.0f, 12.0f});
        window->ScrollView = scroll;

        // the bonuses of every completed set
        engine::RectTransform* right = UIBuilder::Rect(node, "AreaOption", {1.0f, 1.0f}, {440.0f, 500.0f}, {-30.0f, -146.0f});
        UIBuilder::AddImage(right, UIArt::Panel, LobbyWindowArt::kWell, true);
        texts->Add(LobbyWindowArt::Text(*right->gameObject(), "Title", {0.5f, 1.0f}, {400.0f, 50.0f}, {0.0f, -10.0f}, 28, FrontArt::kGold,
                                        engine::TextAnchor::MiddleCenter),
                   "txt_collection_bonus");
        engine::ScrollRect* options =
            UIBuilder::ScrollList(*right->gameObject(), "OptionScrollView", {0.5f, 1.0f}, {430.0f, 430.0f}, {0.0f, -64.0f}, true, 6.0f);
        window->OptionScrollView = options;
        root.SetActive(false);
    });
}

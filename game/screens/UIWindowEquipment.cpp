/*
 * Lists the open items of one kind in groups by sub type and shows the chosen one with its
 * picture, stats and the buttons that fit its state. A tab builds the groups and picks the first
 * item; OnSelectItem then stores the choice in SelectedItem and SelectedData, from which the
 * picture, stats and buttons are drawn. UpdateBtn also fills UnlockCostData, and Unlock reads its
 * price from there, so the buttons must be updated before a purchase can start. Buying and
 * equipping change the user's inventory, save it, and then redraw the parts that depend on it.
 */
#include "screens/UIWindowEquipment.h"

#include <algorithm>

#include "core/STRING.h"
#include "core/UtilLabel.h"
#include "core/UtilResources.h"
#include "core/UtilStrings.h"
#include "data/CHALLENGE_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/WEAPON_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "profile/UnlockData.h"
#include "profile/UnlockOpenData.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/LobbyManager.h"
#include "screens/LobbyWindowArt.h"
#include "screens/UIWindowChallenge.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/GunIcon.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemAbility.h"
#include "ui/UIItemEquipment.h"
#include "ui/UIMaterialUtil.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"

namespace {

// The switch has no default, so a compiler can warn when a new tab is left out. A value outside
// the enum falls through to None.
eItemType ItemTypeOf(UIWindowEquipment::eTab tab) {
    switch (tab) {
        case UIWindowEquipment::eTab::Weapon: return eItemType::Weapon;
        case UIWindowEquipment::eTab::Helmet: return eItemType::Helmet;
        case UIWindowEquipment::eTab::Body: return eItemType::Body;
        case UIWindowEquipment::eTab::Dragon: return eItemType::Dragon;
        case UIWindowEquipment::eTab::Pet: return eItemType::Pet;
    }
    return eItemType::None;
}

// Read by tab index in RegisterTemplate, so the order must follow eTab. An entry missing at the
// end would be a null key.
constexpr const char* kTabKeys[UIWindowEquipment::kTabCount] = {"txt_equip_tab_weapon", "txt_pause_tab_helmet", "txt_pause_tab_body",
                                                                "txt_equip_tab_dragon", "txt_equip_tab_pet"};

}  // namespace

// ---- showing

void UIWindowEquipment::Show() {
    // Three cases follow: the first showing sets the window up, a showing after a language change
    // builds the tab again, and any other only refreshes the cells.
    UIWindow::Show();
    if (!IsInit) {
        IsInit = true;
        std::vector<UIItemAbility*> rows;
        // The rows are collected once, inactive ones included, and their order here is the index
        // SetAbilityData takes. This comes before OnTab because choosing an item writes its stats
        // into these rows.
        GetComponentsInChildren(rows, true);
        for (UIItemAbility* row : rows) AbilityItems.emplace_back(row);
        if (!Tabs.empty() && Tabs.front() && !Tabs.front()->isOn()) Tabs.front()->SetIsOn(true);
        // Called directly so the weapon list is built whether or not switching the toggle on has
        // already led to OnTab.
        OnTab(eTab::Weapon);
    } else if (listLanguage_ != USER::Option().Language) {
        // the group titles and the item's texts were written in the language of their day:
        // the tab is built again, on the same item
        const std::string chosen = SelectedData ? SelectedData->ItemID() : std::string();
        OnTab(CurTab);
        // OnTab picks the first item of the tab, which is why the ID was copied out before it. If
        // no icon carries that ID any more, the first item stays chosen.
        if (UIItemEquipment* icon = FindIcon(chosen)) icon->OnSelectItem();
    } else {
        UpdateItemAll();
    }
}

// Before the first Show there is no list to refresh. Afterwards the picture and buttons are
// redrawn because both read the inventory, which may have changed while the window was off; the
// stats come from the tables and are left alone.
void UIWindowEquipment::OnEnabled() {
    UIWindow::OnEnabled();
    if (!IsInit) return;
    UpdateItemAll();
    if (SelectedData) {
        UpdateImage();
        UpdateBtn();
    }
}

// ---- tabs

std::vector<EquipmentGroupData> UIWindowEquipment::MakeGroups(eTab tab) {
    // Groups appear in the order their sub type first turns up in the table, and items keep table
    // order within a group. Rows with sub types A, B, A become group A with the first and third
    // item and group B with the second. Items that are not open are left out, so a tab can end up
    // with no groups at all.
    const eItemType type = ItemTypeOf(tab);
    std::vector<EquipmentGroupData> groups;
    std::vector<eItemSubType> order;  // the sub type of each group
    for (const ::ItemInfo& item : ITEM_INFO::Table()->DataList()) {
        if (!item.IsOpen || item.ItemType != type) continue;
        // side arms are chosen with the character, not here
        if (tab == eTab::Weapon && item.ItemSubType == eItemSubType::Pistol) continue;
        // order and groups grow together, so a position found in one is the matching group's index
        // in the other. Adding to one alone would put items under the wrong title.
        const auto at = std::find(order.begin(), order.end(), item.ItemSubType);
        if (at == order.end()) {
            order.push_back(item.ItemSubType);
            groups.emplace_back(GameUtil::GetItemSubTypeText(item.ItemSubType).value_or(std::string()), std::vector<std::string>{});
            groups.back().ItemIDs.push_back(item.ItemID());
        } else {
            groups[static_cast<std::size_t>(at - order.begin())].ItemIDs.push_back(item.ItemID());
        }
    }
    return groups;
}

void UIWindowEquipment::OnTab(eTab tab) {
    CurTab = tab;
    // Recorded with each build, so Show can tell when the list's texts are in another language
    // than the one now set.
    listLanguage_ = USER::Option().Language;
    DataList = MakeGroups(tab);
    InitList(0, true, false);
    LayoutItemEquipment* first = LayoutItemList.empty() ? nullptr : LayoutItemList.front().get();
    // A tab without groups, or whose first cell has no icon, clears the choice, so the previous
    // tab's item does not stay in the panel.
    if (!first || first->Items.empty() || !first->Items.front()) {
        OnSelectItem(nullptr);
    } else {
        first->Items.front()->OnSelectItem();
    }
    // Left to the end because the cells and the chosen item's texts have to be in place before the
    // sizes are worked out.
    Extension::RebuildLayoutGroups(gameObject()->GetComponent<engine::RectTransform>());
}

// Reacts only to the toggle that has gone on, and finds the tab by its position in Tabs: the third
// toggle is i = 2, the third eTab value. Pressing the tab already open leaves the list and the
// chosen item as they are.
void UIWindowEquipment::OnTab(engine::Toggle* toggle) {
    if (!toggle || !toggle->isOn()) return;
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        if (Tabs[i].get() != toggle || static_cast<eTab>(i) == CurTab) continue;
        SOUND_INFO::Play("BT_COMMON_SOUND");
        OnTab(static_cast<eTab>(i));
        return;
    }
}

// ---- the chosen item

UIItemEquipment* UIWindowEquipment::FindIcon(const std::string& itemID) const {
    // Searches only the cells of the tab now built, so an item of another tab gives null. Missing
    // cells and icons without data are passed over.
    for (const engine::Ref<LayoutItemEquipment>& cell : LayoutItemList) {
        if (!cell) continue;
        for (const engine::Ref<UIItemEquipment>& icon : cell->Items) {
            if (icon && icon->Data && icon->Data->ItemID() == itemID) return icon.get();
        }
    }
    return nullptr;
}

// Takes the mark off the previous icon but leaves it alone when the same one is chosen again. The
// new icon's mark is not set here. Passing null clears the choice and hides the panel.
void UIWindowEquipment::OnSelectItem(UIItemEquipment* item) {
    if (SelectedItem && SelectedItem.get() != item) SelectedItem->Select(false);
    SelectedItem = item;
    SelectedData = item ? item->Data : nullptr;
    if (!SelectedData) {
        Util::SetActive(ItemInfo.get(), false);
        // The prices of the former item stay in UnlockCostData here; Unlock tests SelectedData
        // first and so does not use them.
        return;
    }
    Util::SetActive(ItemInfo.get(), true);
    UIBuilder::SetText(ItemName.get(), engine::Format("[{0}] {1}", GameUtil::GetGradeText(SelectedData->ItemGrade).value_or(std::string()),
                                                      ITEM_INFO::GetName(SelectedData).value_or(std::string())));
    if (ItemName) ItemName->SetColor(GameColor::GetGrade(SelectedData->ItemGrade));
    UIBuilder::SetText(ItemDesc.get(), ITEM_INFO::GetDesc(SelectedData).value_or(std::string()));
    UpdateImage();
    UpdateStats();
    UpdateBtn();
}

// The gun and the plain picture share one place, so both are hidden before one is shown. An owned
// item gets no material and a white tint, an item not owned gets the grey material with a white
// tint, and only when that material is missing does the darker tint step in.
void UIWindowEquipment::UpdateImage() {
    Util::SetActive(ItemImg.get(), false);
    Util::SetActive(Gun.get(), false);
    if (!SelectedData) return;
    const bool owned = USER::Inventory().HasItem(SelectedData->ItemID());
    const std::shared_ptr<engine::Material> grey = owned ? nullptr : UIMaterialUtil::Get(UIMaterialType::DisableColor);
    // without the shared material (no manager in the scene) the picture is darkened by its tint,
    // as the item icons are
    const engine::Color tint = owned || grey ? engine::Color::white() : GameColor::DisableItem;
    if (SelectedData->ItemType == eItemType::Weapon) {
        if (!Gun) return;
        Gun->gameObject()->SetActive(true);
        Gun->Set(SelectedData->ItemID());
        // Set even when null, because an owned weapon must lose the grey left by one shown before
        // it.
        Gun->SetMaterial(grey);
        Gun->SetColor(tint);
        return;
    }
    if (!ItemImg) return;
    // Dragons take their picture from the resource name, the other kinds from the icon name.
    // Either is put in lower case before the sprite is looked up.
    const std::string sprite = SelectedData->ItemType == eItemType::Dragon ? SelectedData->Resource() : SelectedData->Icon();
    ItemImg->gameObject()->SetActive(true);
    UIBuilder::ShowSprite(ItemImg.get(), Util::ToLowerInvariant(sprite), true);
    ItemImg->SetMaterial(grey);
    ItemImg->SetColor(tint);
}

// All rows are hidden first, then each stat set below brings its row back. A kind with fewer
// stats, or an item without a table row, therefore leaves no values of the last item behind.
void UIWindowEquipment::UpdateStats() {
    for (const engine::Ref<UIItemAbility>& row : AbilityItems) Util::SetActive(row.get(), false);
    if (!SelectedData) return;
    const std::string id = SelectedData->ItemID();
    switch (SelectedData->ItemType) {
        case eItemType::Weapon:
            if (const WeaponInfo* weapon = WEAPON_INFO::Get(id)) {
                SetAbilityData(0, eOptionType::Damage, static_cast<float>(weapon->Damage()));
                SetAbilityData(1, eOptionType::GunFireRate, weapon->FireRate);
                SetAbilityData(2, eOptionType::Range, static_cast<float>(weapon->Range()));
                SetAbilityData(3, eOptionType::Magazine, static_cast<float>(weapon->Magazine()));
            }
            break;
        case eItemType::Helmet:
        case eItemType::Body:
        case eItemType::Pet: {
            // These kinds have no fixed set of stats: the options fill the rows from the top in
            // the order GetOptions returns them.
            int index = 0;
            for (const OptionData& option : ITEM_INFO::GetOptions(*SelectedData)) SetAbilityData(index++, option.OptionType, option.Value);
            break;
        }
        case eItemType::Dragon:
            if (const MonsterInfo* monster = MONSTER_INFO::Get(id)) {
                // a dragon without a weapon row of its own fires the weapon its monster row names
                const WeaponInfo* weapon = WEAPON_INFO::Get(id);
                if (!weapon) weapon = WEAPON_INFO::Get(monster->WeaponID());
                if (weapon) {
                    // The damage comes from the monster row and only the fire rate from the
                    // weapon. With no weapon found by either ID, neither row is shown.
                    SetAbilityData(0, eOptionType::Damage, static_cast<float>(monster->Damage()));
                    SetAbilityData(1, eOptionType::GunFireRate, weapon->FireRate);
                }
            }
            break;
        default: break;
    }
}

void UIWindowEquipment::SetAbilityData(int index, eOptionType type, float value) {
    UIItemAbility::ShowRow(AbilityItems, index, type, value);
}

// ---- buttons

void UIWindowEquipment::AddUnlockData(eUnlockCostType type, int value) { UnlockCostData.emplace(type, value); }

// Puts the buttons into one of four states, tested in this order: an owned dragon or pet can be
// equipped or unequipped, any other owned item shows the unlocked mark, an item tied to a
// challenge leads there, and the rest show their prices. Ownership comes first so that an item
// already won no longer points to its challenge.
void UIWindowEquipment::UpdateBtn() {
    // The casts give the pointers one common type, which a braced list in a range loop needs.
    for (engine::Component* part : {static_cast<engine::Component*>(GoldBtn.get()), static_cast<engine::Component*>(ManaBtn.get()),
                                    static_cast<engine::Component*>(EquipBtn.get()), static_cast<engine::Component*>(UnequipBtn.get()),
                                    static_cast<engine::Component*>(ChallengeRewardBtn.get()),
                                    static_cast<engine::Component*>(InfoUnlock.get())}) {
        Util::SetActive(part, false);
    }
    // Emptied before any return, so owned and challenge items have no price on record and Unlock
    // does nothing for them.
    UnlockCostData.clear();
    if (!SelectedData) return;
    const std::string id = SelectedData->ItemID();
    const UserInventory& inventory = USER::Inventory();
    if (inventory.HasItem(id)) {
        const eItemType type = SelectedData->ItemType;
        if (type == eItemType::Dragon || type == eItemType::Pet) {
            Util::SetActive(inventory.IsEquiped(id) ? UnequipBtn.get() : EquipBtn.get(), true);
        } else {
            Util::SetActive(InfoUnlock.get(), true);
        }
        return;
    }
    if (CHALLENGE_INFO::Valid(SelectedData->UnlockChallengeID())) {
        Util::SetActive(ChallengeRewardBtn.get(), true);
        return;
    }
    // Two prices are alternatives, not a sum. An item costing 500 gold or 20 mana shows both
    // buttons, and either one unlocks it for its own price alone. A slot of type None is unused.
    for (const auto& [type, value] : {std::pair{SelectedData->Unlock1CostType, SelectedData->Unlock1CostValue()},
                                      std::pair{SelectedData->Unlock2CostType, SelectedData->Unlock2CostValue()}}) {
        if (type != eUnlockCostType::None) AddUnlockData(type, value);
    }
    for (const auto& [type, value] : UnlockCostData) {
        engine::Button* button = type == eUnlockCostType::Gold ? GoldBtn.get() : type == eUnlockCostType::Mana ? ManaBtn.get() : nullptr;
        // A cost that is neither gold nor mana has no button here and is skipped.
        if (!button) continue;
        Util::SetActive(button, true);
        UIBuilder::SetText(type == eUnlockCostType::Gold ? GoldValue.get() : ManaValue.get(), std::to_string(value));
    }
    // the price buttons share a centred row
    if (ItemInfo) Extension::RebuildLayoutGroups(ItemInfo.get());
}

void UIWindowEquipment::OnUnlockGold() { Unlock(eUnlockCostType::Gold, "txt_msg_pay_gold"); }

void UIWindowEquipment::OnUnlockMana() { Unlock(eUnlockCostType::Mana, "txt_msg_pay_manadust"); }

// Takes the price from UnlockCostData, the same entry the button's text was written from, so the
// player pays what was shown. The purse is checked before asking, and the payment itself waits for
// the answer in the message box.
void UIWindowEquipment::Unlock(eUnlockCostType type, const char* payTextKey) {
    const auto price = UnlockCostData.find(type);
    if (!SelectedData || price == UnlockCostData.end()) return;
    const int value = price->second;
    // shows the toast of the missing currency
    if (!GameUtil::IsEnoughCost(type, value)) {
        SOUND_INFO::Play("BT_FAIL_SOUND");
        return;
    }
    SOUND_INFO::Play("BT_COMMON_SOUND");
    const std::string text = engine::Format(STRING::Get("txt_unlock_equipment"), ITEM_INFO::GetName(SelectedData).value_or(std::string())) +
                             "\n\n" + engine::Format(STRING::Get(payTextKey), value);
    // The box answers later, when the window may be gone or another item chosen. The callback
    // therefore holds a reference it can test and its own copies of the ID and price, and does not
    // go by SelectedData.
    const engine::Ref<UIWindowEquipment> self(this);
    const std::string id = SelectedData->ItemID();
    MESSAGE::Show(eMessageType::OKCancel, text, [self, id, type, value](eMessageResultType result) {
        if (result != eMessageResultType::OK || !self) return;
        // the box may have stayed open while the item or the purse changed elsewhere
        if (USER::Inventory().HasItem(id) || !GameUtil::IsEnoughCost(type, value)) return;
        SOUND_INFO::Play("BT_UNLOCK_SOUND");
        UIWindowUnlockItem::Cache();
        GameUtil::PayCost(type, value);
        const bool isNew = USER::AddItem(id, 1);
        // Saved once, after both the payment and the item, so this save holds the two together.
        USER::SAVE(true);
        // The reveal comes after the purchase is paid and saved. If its window or its data is not
        // to be had, only the show is skipped.
        if (auto* reveal = UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowUnlockItem>() : nullptr) {
            if (auto open = UnlockOpenData::Create(UnlockData::CreateItem(id, isNew))) reveal->Show(std::move(*open));
        }
        // The item now counts as owned, so the picture loses its grey and the prices give way to
        // the equip button or the unlocked mark. These calls draw whatever is chosen at this
        // moment, which need not be the item just bought.
        self->UpdateImage();
        self->UpdateBtn();
        if (self->SelectedItem) self->SelectedItem->Refresh();
    });
}

// The common end of equipping and unequipping, to be called after the inventory has changed. It
// saves, swaps the two buttons, redraws the cells, and passes the item type to the lobby if there
// is one.
void UIWindowEquipment::RefreshAfterEquip(eItemType type) {
    USER::SAVE(true);
    UpdateBtn();
    UpdateItemAll();
    if (LobbyManager::IsValid()) LobbyManager::Inst()->UpdateInventory(type);
}

// Only dragons and pets are equipped from this window; UpdateBtn offers the button for no other
// kind, and the test here keeps to the same rule.
void UIWindowEquipment::OnEquip() {
    if (!SelectedData || (SelectedData->ItemType != eItemType::Dragon && SelectedData->ItemType != eItemType::Pet)) return;
    USER::Inventory().Equip(SelectedData->ItemID(), "ALL");
    RefreshAfterEquip(SelectedData->ItemType);
}

// Goes by item type and not by ID, with the same second argument as Equip, so the two have to be
// changed together.
void UIWindowEquipment::OnUnequip() {
    if (!SelectedData || (SelectedData->ItemType != eItemType::Dragon && SelectedData->ItemType != eItemType::Pet)) return;
    USER::Inventory().Unequip(SelectedData->ItemType, "ALL");
    RefreshAfterEquip(SelectedData->ItemType);
}

void UIWindowEquipment::OnChallengeReward() {
    if (SelectedData && CHALLENGE_INFO::Valid(SelectedData->UnlockChallengeID())) UIWindowChallenge::ShowOn(SelectedData->UnlockChallengeID());
}

void UIWindowEquipment::OnCollection() {
    Close();
    UIWindowManager::Show("UIWindowCollection");
}

// ---- template

namespace {

using LobbyWindowArt::kWell;
using LobbyWindowArt::Text;

}  // namespace

// Builds the whole window in code and leaves every state-dependent part switched off: the panel
// until an item is chosen, and its buttons until UpdateBtn picks the ones to show.
void UIWindowEquipment::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowEquipment", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowEquipment>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        UIWindowEquipment* self = window;
        engine::GameObject& node = LobbyWindowArt::Frame(root, *window, *texts, "txt_lobby_equipment");

        // the way to the collections, beside the close button
        engine::Button* collection = UIBuilder::AddButton(node, "BtnCollection", {1.0f, 1.0f}, {230.0f, 64.0f}, {-92.0f, -12.0f}, FrontArt::kBlue);
        texts->Add(UIBuilder::ButtonLabel(collection), "txt_lobby_collection");
        collection->SetOnClick([self] { self->OnCollection(); });

        // a tab per kind of item
        auto* group = node.AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < kTabCount; ++i) {
            // Tabs are 154 wide at steps of 164, so the fourth, i = 3, starts at 30 + 492 = 522.
            engine::Toggle* tab =
                LobbyWindowArt::Tab(node, group, "Tab", {0.0f, 1.0f}, {154.0f, 52.0f}, {30.0f + 164.0f * static_cast<float>(i), -80.0f});
            engine::Label* name = Text(*tab->gameObject(), "Name", {0.5f, 0.5f}, {144.0f, 44.0f}, {}, 24, engine::Color::white(),
                                       engine::TextAnchor::MiddleCenter);
            name->SetBestFit(true, 12, 24);
            texts->Add(name, kTabKeys[i]);
            tab->SetOnValueChanged([self, tab](bool) { self->OnTab(tab); });
            // The position in Tabs is cast back to eTab by the toggle handler, so the tabs must be
            // added in enum order.
            window->Tabs.emplace_back(tab);
        }

        // the groups of the tab
        engine::ScrollRect* scroll = UIBuilder::ScrollList(node, "Scroll", {0.0f, 1.0f}, {710.0f, 500.0f}, {30.0f, -146.0f}, true, 10.0f);
        UIBuilder::AddImage(scroll->GetComponent<engine::RectTransform>(), UIArt::Panel, kWell, true);
        scroll->content()->GetComponent<engine::LayoutGroup>()->SetPadding({15.0f, 15.0f, 12.0f, 12.0f});
        window->ScrollView = scroll;

        // the chosen item
        engine::RectTransform* info = UIBuilder::Rect(node, "ItemInfo", {1.0f, 1.0f}, {440.0f, 500.0f}, {-30.0f, -146.0f});
        UIBuilder::AddImage(info, UIArt::Panel, kWell, true);
        window->ItemInfo = info;
        engine::GameObject& infoNode = *info->gameObject();
        engine::RectTransform* picture = UIBuilder::Rect(infoNode, "Picture", {0.5f, 1.0f}, {180.0f, 100.0f}, {0.0f, -10.0f});
        engine::RectTransform* image = UIBuilder::Rect(*picture->gameObject(), "ItemImg", {0.5f, 0.5f}, {96.0f, 96.0f});
        window->ItemImg = UIBuilder::AddImage(image, UIArt::Square, engine::Color::white(), false);
        window->ItemImg->SetPreserveAspect(true);
        // Shares the picture area with ItemImg; UpdateImage decides which of the two is seen.
        window->Gun = GunIcon::Create(picture->transform(), 180.0f, 96.0f);
        window->ItemName = Text(infoNode, "ItemName", {0.5f, 1.0f}, {410.0f, 44.0f}, {0.0f, -112.0f}, 30, engine::Color::white(),
                                engine::TextAnchor::MiddleCenter);
        window->ItemName->SetBestFit(true, 16, 30);
        window->ItemDesc = Text(infoNode, "ItemDesc", {0.5f, 1.0f}, {410.0f, 50.0f}, {0.0f, -156.0f}, 20,
                                engine::Color(0.82f, 0.85f, 0.93f, 1.0f), engine::TextAnchor::UpperCenter);
        window->ItemDesc->SetBestFit(true, 13, 20);
        // Four rows because a weapon fills indices 0 to 3. They are 44 high and 48 apart, at -212,
        // -260, -308 and -356. The window does not store them here; its first Show collects them
        // from the children.
        for (int k = 0; k < 4; ++k) {
            UIItemAbility* row = UIItemAbility::Create(infoNode, "Ability", {0.5f, 1.0f}, {0.0f, -212.0f - 48.0f * static_cast<float>(k)});
            row->GetComponent<engine::RectTransform>()->SetSizeDelta({410.0f, 44.0f});
        }

        // its buttons, side by side along the bottom, centred
        engine::RectTransform* area = UIBuilder::Rect(infoNode, "AreaButton", {0.5f, 0.0f}, {410.0f, 62.0f}, {0.0f, 14.0f});
        auto* row = area->gameObject()->AddComponent<engine::LayoutGroup>();
        row->SetKind(engine::LayoutGroup::Kind::Horizontal);
        row->SetSpacing({14.0f, 0.0f});
        // Fits the width only, so the row shrinks or grows with the buttons that are active and
        // stays centred, while its height is kept at 62.
        area->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetFit(true, false);
        engine::GameObject& buttons = *area->gameObject();
        // Overwritten by each AddPriceButton call that gets it, so its text has to be added before
        // the next button is made.
        engine::Label* label = nullptr;
        window->EquipBtn = FrontArt::AddPriceButton(buttons, "EquipBtn", FrontArt::kGreen, nullptr, label);
        texts->Add(label, "txt_equip_equip");
        window->EquipBtn->SetOnClick([self] { self->OnEquip(); });
        window->UnequipBtn = FrontArt::AddPriceButton(buttons, "UnequipBtn", FrontArt::kBlue, nullptr, label);
        texts->Add(label, "txt_equip_unequip");
        window->UnequipBtn->SetOnClick([self] { self->OnUnequip(); });
        engine::Label* price = nullptr;
        window->GoldBtn = FrontArt::AddPriceButton(buttons, "GoldBtn", engine::Color(0.85f, 0.56f, 0.11f, 1.0f), "ICON_CURRENCY_GOLD", price);
        // Stored at once, because the mana button's call below puts its own label into price.
        window->GoldValue = price;
        window->GoldBtn->SetOnClick([self] { self->OnUnlockGold(); });
        window->ManaBtn = FrontArt::AddPriceButton(buttons, "ManaBtn", engine::Color(0.42f, 0.21f, 0.79f, 1.0f), "ICON_CURRENCY_MANADUST", price);
        window->ManaValue = price;
        window->ManaBtn->SetOnClick([self] { self->OnUnlockMana(); });
        window->ChallengeRewardBtn = FrontArt::AddPriceButton(buttons, "ChallengeRewardBtn", FrontArt::kBlue, "UI_RESULT_TROPHY_GOLD", price);
        texts->Add(price, "txt_lobby_challenge_reward");
        window->ChallengeRewardBtn->SetOnClick([self] { self->OnChallengeReward(); });
        // two prices share the row
        for (engine::Button* buy : {window->GoldBtn.get(), window->ManaBtn.get()}) {
            // Two buttons of 198 and the spacing of 14 make 410, just the width of the button
            // area.
            buy->GetComponent<engine::RectTransform>()->SetSizeDelta({198.0f, 62.0f});
        }
        for (engine::Button* button : {window->EquipBtn.get(), window->UnequipBtn.get(), window->GoldBtn.get(), window->ManaBtn.get(),
                                       window->ChallengeRewardBtn.get()}) {
            button->gameObject()->SetActive(false);
        }
        // the mark of an item already unlocked
        engine::RectTransform* unlocked = UIBuilder::Rect(buttons, "InfoUnlock", {0.0f, 1.0f}, {300.0f, 62.0f});
        UIBuilder::AddImage(unlocked, UIArt::Panel, engine::Color(0.16f, 0.36f, 0.2f, 1.0f), true)->SetRaycastTarget(false);
        texts->Add(UIBuilder::AddLabel(UIBuilder::Fill(*unlocked->gameObject(), "Label", 6.0f, 0.0f, 6.0f, 0.0f), 28, FrontArt::kGreen,
                                       engine::TextAnchor::MiddleCenter),
                   "txt_equip_unlocked");
        window->InfoUnlock = unlocked;
        unlocked->gameObject()->SetActive(false);
        // Stays hidden until OnSelectItem is given an item with data.
        info->gameObject()->SetActive(false);
        root.SetActive(false);
    });
}

/*
 * Lets the player browse, buy, equip and take off skins for one character at a time. Show and the
 * tabs both lead to SetChar, which rebuilds the skin list for that character and hands its first
 * cell to OnSelectItem; that fills the detail panel and ends in UpdateBtn, which picks the one
 * fitting button. CharData and SelectedData carry the current choice between these steps, so the
 * button handlers check them before acting. Buying, equipping and unequipping change the profile
 * first and refresh the buttons and cells afterwards. RegisterTemplate builds the widgets and ties
 * the buttons to those handlers.
 */
#include "screens/UIWindowCharacterSkin.h"

#include <algorithm>

#include "core/STRING.h"
#include "core/UtilResources.h"
#include "core/UtilStrings.h"
#include "data/CHALLENGE_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SHOP_INFO.h"
#include "data/SOUND_INFO.h"
#include "engine/base/Format.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/LobbyManager.h"
#include "screens/LobbyWindowArt.h"
#include "screens/UIWindowChallenge.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWaitMark.h"
#include "ui/UIItemAbility.h"
#include "ui/UIMainChar.h"
#include "ui/UIWindowManager.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"

std::string UIWindowCharacterSkin::CharID() const { return CharData ? CharData->CharID() : std::string(); }

// ---- showing

void UIWindowCharacterSkin::FillLists() {
    // Both lists are filled on the first showing and kept, so later openings reuse them. The order
    // in which the rows are found here is the order SetAbilityData's index counts in.
    if (CharList.empty()) CharList = CHAR_INFO::GetAllCharIDs();
    if (AbilityItems.empty()) {
        std::vector<UIItemAbility*> rows;
        GetComponentsInChildren(rows, true);
        for (UIItemAbility* row : rows) AbilityItems.emplace_back(row);
    }
}

void UIWindowCharacterSkin::Show(const std::string& charID) {
    FillLists();
    // The avatar is made once, and only while the lobby exists. Without it MainChar stays empty,
    // which is why each later use tests it first.
    if (LobbyManager::IsValid() && !MainChar && RectAvatar) {
        MainChar = UIMainChar::Create(RectAvatar->transform(), kAvatarSize, kAvatarSize);
    }
    LobbyWindowArt::NameCharTabs(Tabs, CharList);
    UIWindow::Show();
    // The position in CharList doubles as the tab index: an id found second gives 1. An id that is
    // not in the list opens index 0.
    const auto at = std::find(CharList.begin(), CharList.end(), charID);
    OnTab(at == CharList.end() ? 0 : static_cast<int>(at - CharList.begin()), true);
}

void UIWindowCharacterSkin::Show() {
    const std::optional<std::string> selected = LobbyManager::IsValid() ? LobbyManager::Inst()->SelectedCharID() : std::nullopt;
    Show(selected.value_or(std::string()));
}

void UIWindowCharacterSkin::OnEnabled() {
    UIWindow::OnEnabled();
    UpdateWait();
    // Before the first SetChar there is no character to refresh. On a later enabling the buttons
    // and cells are brought up to date, since the profile may have changed while the window was
    // off.
    if (!CharData) return;
    UpdateBtn();
    UpdateItemAll();
}

void UIWindowCharacterSkin::OnTab(int index, bool checkTab) {
    // CurIndex is set before UpdateTab turns the toggle on. If the toggle then reports back
    // through the other OnTab, the index already matches and the character is not loaded a second
    // time.
    CurIndex = index;
    SetChar(CurIndex);
    if (checkTab) UpdateTab();
}

void UIWindowCharacterSkin::OnTab(engine::Toggle* toggle) {
    // Only a toggle that is now on counts, so the tab being left does not load its character
    // again.
    if (!toggle || !toggle->isOn()) return;
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        // The tab already shown is skipped as well, which keeps it from playing the sound and
        // resetting the selected skin.
        if (Tabs[i].get() != toggle || static_cast<int>(i) == CurIndex) continue;
        SOUND_INFO::Play("BT_COMMON_SOUND");
        CurIndex = static_cast<int>(i);
        SetChar(CurIndex);
        return;
    }
}

void UIWindowCharacterSkin::UpdateTab() {
    if (CurIndex >= 0 && CurIndex < static_cast<int>(Tabs.size())) {
        engine::Toggle* tab = Tabs[static_cast<std::size_t>(CurIndex)].get();
        if (tab && !tab->isOn()) tab->SetIsOn(true);
    }
    // Tabs, locks and characters are matched by index alone, so all three must keep the table's
    // order. The loop stops at the shorter of Tabs and CharList, and TabLocks has its own bound.
    for (std::size_t i = 0; i < Tabs.size() && i < CharList.size(); ++i) {
        const UserChar* owned = USER::GetChar(CharList[i]);
        if (!owned) continue;  // a character the profile does not hold keeps its tab as it was
        // A locked character only loses its tab's interaction. Show can still open it, because
        // OnTab by index does not look at the lock.
        if (Tabs[i]) Tabs[i]->SetInteractable(!owned->Locked);
        if (i < TabLocks.size()) Util::SetActive(TabLocks[i].get(), owned->Locked);
    }
}

// ---- the list

void UIWindowCharacterSkin::SetChar(int index) {
    // An index outside the list, including 0 on an empty list, leaves the current character and
    // skins as they were.
    if (index < 0 || index >= static_cast<int>(CharList.size())) return;
    const std::string& id = CharList[static_cast<std::size_t>(index)];
    CharData = CHAR_INFO::Get(id);
    if (!CharData) return;
    if (MainChar) MainChar->Set(id, kAvatarCamScale);

    // The list is rebuilt for each character even though the same skins are offered to all,
    // because the worn one decides the order.
    DataList.clear();
    // DataList, and later SelectedData, point into the item table, so its rows must stay in place
    // while the window uses them.
    for (const ItemInfo& item : ITEM_INFO::Table()->DataList()) {
        if (item.IsOpen && item.ItemType == eItemType::Skin) DataList.push_back(&item);
    }
    // Being stable, the sort leaves skins with equal numbers in table order: 20, 10, 10 becomes
    // 10, 10, 20 with the two tens in their former order.
    std::stable_sort(DataList.begin(), DataList.end(),
                     [](const ItemInfo* a, const ItemInfo* b) { return a->UnlockDisplayNum() < b->UnlockDisplayNum(); });
    if (const UserItem* worn = USER::GetCharItem(id, eItemType::Skin)) {
        const auto at = std::find_if(DataList.begin(), DataList.end(), [worn](const ItemInfo* item) { return item->ItemID() == worn->Id; });
        // Rotating moves the worn skin to the front without disturbing the order of the rest: A,
        // B, C, D with C worn becomes C, A, B, D. A worn skin that is not open is not in the list,
        // and the order then stays as sorted.
        if (at != DataList.end()) std::rotate(DataList.begin(), at, at + 1);
    }

    // The old selection is dropped before the cells are set up again, so that OnSelectItem does
    // not try to deselect a cell of the previous list.
    SelectedItem = nullptr;
    SelectedData = nullptr;
    InitList(0, true, false);
    // an empty list selects nothing and hides the detail and its buttons
    const bool any = !LayoutItemList.empty() && LayoutItemList.front();
    for (engine::Component* detail : {static_cast<engine::Component*>(ItemImg.get()), static_cast<engine::Component*>(ItemName.get()),
                                      static_cast<engine::Component*>(ItemDesc.get())}) {
        Util::SetActive(detail, any);
    }
    if (!any) {
        for (const engine::Ref<UIItemAbility>& row : AbilityItems) Util::SetActive(row.get(), false);
        HideButtons();
        return;
    }
    LayoutItemCharacterSkin* first = LayoutItemList.front().get();
    // The first cell is marked by hand because OnSelectItem only unmarks the previous cell and
    // never marks the new one.
    first->Select(true);
    OnSelectItem(first);
}

void UIWindowCharacterSkin::OnSelectItem(LayoutItemCharacterSkin* cell) {
    // Choosing the same cell again must not unmark it, hence the comparison; the detail is simply
    // filled once more.
    if (SelectedItem && SelectedItem.get() != cell) SelectedItem->Select(false);
    SelectedItem = cell;
    SelectedData = cell ? cell->ItemData : nullptr;
    // Rows are hidden before filling because skins differ in their number of options. Going from
    // three options to one would otherwise leave two rows of the earlier skin on show.
    for (const engine::Ref<UIItemAbility>& row : AbilityItems) Util::SetActive(row.get(), false);
    if (!SelectedData) {
        HideButtons();
        return;
    }
    UIBuilder::SetText(ItemName.get(), STRING::Get(SelectedData->Name()));
    if (ItemName) ItemName->SetColor(GameColor::GetGrade(SelectedData->ItemGrade));
    UIBuilder::SetText(ItemDesc.get(), STRING::Get(SelectedData->Description()));
    UIBuilder::ShowSprite(ItemImg.get(), Util::ToLowerInvariant(SelectedData->Icon()), true);
    int index = 0;
    // Options take the rows from the top, starting at 0. The template builds three rows, so a
    // fourth option would carry index 3, past the last of them.
    for (const OptionData& option : ITEM_INFO::GetOptions(*SelectedData)) SetAbilityData(index++, option.OptionType, option.Value);
    UpdateBtn();
}

void UIWindowCharacterSkin::SetAbilityData(int index, eOptionType type, float value) {
    UIItemAbility::ShowRow(AbilityItems, index, type, value);
}

// ---- buttons

void UIWindowCharacterSkin::HideButtons() {
    for (engine::Button* button : {GoldBtn.get(), ManaBtn.get(), BuyBtn.get(), BuyDiscountBtn.get(), ChallengeRewardBtn.get(),
                                   EquipBtn.get(), UnequipBtn.get()}) {
        Util::SetActive(button, false);
    }
}

void UIWindowCharacterSkin::UpdateWait() {
    // Both marks are set whichever store button is visible, so the mark is already right when the
    // selection moves between a plain and a discounted skin.
    Util::SetActive(BuyWait.get(), GameUtil::IsWaitShop);
    Util::SetActive(BuyDiscountWait.get(), GameUtil::IsWaitShop);
}

void UIWindowCharacterSkin::UpdateBtn() {
    // The buttons share one position in the detail panel, so all are hidden before at most one is
    // shown. Owning the skin comes first, then a shop row, then a challenge; a skin with none of
    // these shows no button.
    HideButtons();
    if (!SelectedData) return;
    const std::string id = SelectedData->ItemID();
    if (USER::Inventory().HasItem(id)) {
        // The question is put for the shown character only, so an owned skin that just another
        // character wears still offers equipping here.
        Util::SetActive(USER::IsCharEquiped(CharID(), id) ? UnequipBtn.get() : EquipBtn.get(), true);
        return;
    }
    if (const ShopInfo* shop = SHOP_INFO::GetByValue(id)) {
        switch (shop->PriceType) {
            case ePriceType::Gold:
                Util::SetActive(GoldBtn.get(), true);
                UIBuilder::SetText(GoldText.get(), GameUtil::ConvertGroupNumber(shop->PriceValue()));
                break;
            case ePriceType::Mana:
                Util::SetActive(ManaBtn.get(), true);
                UIBuilder::SetText(ManaText.get(), GameUtil::ConvertGroupNumber(shop->PriceValue()));
                break;
            case ePriceType::Cash:
                // OnSale is a fraction: 0.25 shows the sale button with 25%. The percentage is for
                // display only, and the price text is PriceValue as it stands, with nothing taken
                // off here.
                if (shop->OnSale > 0.0f) {
                    Util::SetActive(BuyDiscountBtn.get(), true);
                    UIBuilder::SetText(DiscountValue.get(),
                                       engine::Format("{0}%", engine::Mathf::RoundToInt(shop->OnSale * 100.0f)));
                    UIBuilder::SetText(BuyDiscountText.get(), GameUtil::ConvertGroupNumber(shop->PriceValue()));
                } else {
                    Util::SetActive(BuyBtn.get(), true);
                    UIBuilder::SetText(BuyText.get(), GameUtil::ConvertGroupNumber(shop->PriceValue()));
                }
                break;
            case ePriceType::AD: break;
        }
        // A shop row settles the matter even when its price type shows no button, as with AD, so
        // the challenge is not looked up for such a skin.
        return;
    }
    if (CHALLENGE_INFO::FindByItemID(id)) Util::SetActive(ChallengeRewardBtn.get(), true);
}

void UIWindowCharacterSkin::RefreshAfterChange() {
    // The list is not rebuilt, so the selection and the order stay. A skin just equipped moves to
    // the front only when SetChar next runs.
    UpdateBtn();
    UpdateItemAll();
}

void UIWindowCharacterSkin::OnBuySkin() {
    const ShopInfo* shop = SelectedData ? SHOP_INFO::GetByValue(SelectedData->ItemID()) : nullptr;
    if (!shop) return;
    // The answer may come after the window is gone, so the callback holds a Ref and tests it. A
    // failed purchase refreshes nothing, and a successful one refreshes for whatever skin is
    // selected by then.
    const engine::Ref<UIWindowCharacterSkin> self(this);
    GameUtil::BuyShop(shop, [self](bool ok) {
        if (ok && self) self->RefreshAfterChange();
    });
}

void UIWindowCharacterSkin::OnChallengeReward() {
    const ChallengeInfo* row = SelectedData ? CHALLENGE_INFO::FindByItemID(SelectedData->ItemID()) : nullptr;
    if (row) UIWindowChallenge::ShowOn(row->ChallengeID());
}

void UIWindowCharacterSkin::OnEquip() {
    if (!SelectedData || !CharData) return;
    // Equipping works with the key of the inventory entry, not the item id, so a skin that is not
    // owned ends here with nothing changed or saved.
    const UserItem* owned = USER::Inventory().GetItem(SelectedData->ItemID());
    if (!owned) return;
    USER::Equip(CharID(), owned->Key);
    USER::SAVE(true);
    if (MainChar) MainChar->SetSkin(SelectedData->Resource());
    // This has to follow the profile change, because UpdateBtn reads the profile to swap the equip
    // button for the unequip one.
    RefreshAfterChange();
    if (LobbyManager::IsValid()) LobbyManager::Inst()->UpdateLobbyCharSkin();
}

void UIWindowCharacterSkin::OnUnequip() {
    if (!SelectedData || !CharData) return;
    // The slot is cleared by item type, so this takes off whatever skin the character wears; the
    // selected skin only supplies the type.
    USER::Unequip(CharID(), SelectedData->ItemType);
    USER::SAVE(true);
    if (MainChar) MainChar->SetSkin({});
    RefreshAfterChange();
    if (LobbyManager::IsValid()) LobbyManager::Inst()->UpdateLobbyCharSkin();
}

// ---- template

namespace {

using LobbyWindowArt::kWell;
using LobbyWindowArt::Text;

}  // namespace

void UIWindowCharacterSkin::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowCharacterSkin", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowCharacterSkin>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        // The handlers below capture this plain pointer, so they act on the window built in this
        // run and must not be called once it is gone.
        UIWindowCharacterSkin* self = window;
        engine::GameObject& node = LobbyWindowArt::Frame(root, *window, *texts, "txt_skin_title");
        // one tab per character, a lock on the ones still locked
        window->Tabs = LobbyWindowArt::CharTabs(node, [self](engine::Toggle* tab) { self->OnTab(tab); }, &window->TabLocks);

        // the avatar wearing what it wears
        engine::RectTransform* left = UIBuilder::Rect(node, "AreaAvatar", {0.0f, 1.0f}, {330.0f, 500.0f}, {30.0f, -146.0f});
        UIBuilder::AddImage(left, UIArt::Panel, kWell, true);
        // centred: the preview sits on its rectangle's pivot
        window->RectAvatar = UIBuilder::Rect(*left->gameObject(), "RectAvatar", {0.5f, 0.5f}, {kAvatarSize, kAvatarSize});

        // the skins, three to a row
        engine::ScrollRect* scroll = UIBuilder::ScrollList(node, "Scroll", {0.0f, 1.0f}, {380.0f, 500.0f}, {380.0f, -146.0f}, true, 10.0f);
        UIBuilder::AddImage(scroll->GetComponent<engine::RectTransform>(), UIArt::Panel, kWell, true);
        auto* grid = scroll->content()->GetComponent<engine::LayoutGroup>();
        // The scroll list's content already has a layout group, which is switched to a grid
        // instead of adding a second one.
        grid->SetKind(engine::LayoutGroup::Kind::Grid);
        // Of the list's width of 380, the padding takes 24 and two gaps take 20. That leaves 336,
        // so three cells fit in a row only while kSize is at most 112.
        grid->SetCellSize({LayoutItemCharacterSkin::kSize, LayoutItemCharacterSkin::kSize});
        grid->SetSpacing({10.0f, 10.0f});
        grid->SetPadding({12.0f, 12.0f, 12.0f, 12.0f});
        window->ScrollView = scroll;

        // the chosen skin
        engine::RectTransform* detail = UIBuilder::Rect(node, "AreaDetail", {1.0f, 1.0f}, {420.0f, 500.0f}, {-30.0f, -146.0f});
        UIBuilder::AddImage(detail, UIArt::Panel, kWell, true);
        engine::GameObject& detailNode = *detail->gameObject();
        window->ItemImg = UIBuilder::AddImage(UIBuilder::Rect(detailNode, "ItemImg", {0.0f, 1.0f}, {96.0f, 96.0f}, {16.0f, -16.0f}),
                                              UIArt::Square, engine::Color::white(), false);
        window->ItemImg->SetPreserveAspect(true);
        window->ItemName = Text(detailNode, "ItemName", {1.0f, 1.0f}, {290.0f, 96.0f}, {-16.0f, -16.0f}, 32, engine::Color::white(),
                                engine::TextAnchor::MiddleLeft);
        window->ItemName->SetBestFit(true, 16, 32);
        window->ItemDesc = Text(detailNode, "ItemDesc", {0.5f, 1.0f}, {388.0f, 70.0f}, {0.0f, -122.0f}, 22,
                                engine::Color(0.82f, 0.85f, 0.93f, 1.0f), engine::TextAnchor::UpperLeft);
        window->ItemDesc->SetBestFit(true, 14, 22);
        for (int k = 0; k < 3; ++k) {
            // The rows are placed 62 apart, at -200, -262 and -324. The description above starts
            // at -122 and is 70 high, so it ends at -192, 8 short of the first row.
            UIItemAbility* row = UIItemAbility::Create(detailNode, "Ability", {0.5f, 1.0f}, {0.0f, -200.0f - 62.0f * static_cast<float>(k)});
            row->GetComponent<engine::RectTransform>()->SetSizeDelta({388.0f, UIItemAbility::kHeight});
        }
        engine::Label* label = nullptr;
        window->EquipBtn = FrontArt::AddPriceButton(detailNode, "EquipBtn", FrontArt::kGreen, nullptr, label);
        texts->Add(label, "txt_skin_equip");
        window->EquipBtn->SetOnClick([self] { self->OnEquip(); });
        window->UnequipBtn = FrontArt::AddPriceButton(detailNode, "UnequipBtn", FrontArt::kBlue, nullptr, label);
        texts->Add(label, "txt_skin_unequip");
        window->UnequipBtn->SetOnClick([self] { self->OnUnequip(); });
        // Each button call below writes its label into this one variable, so it must be copied to
        // its field before the next button is made.
        engine::Label* price = nullptr;
        window->GoldBtn = FrontArt::AddPriceButton(detailNode, "GoldBtn", engine::Color(0.85f, 0.56f, 0.11f, 1.0f),
                                                   "ICON_CURRENCY_GOLD", price);
        window->GoldText = price;
        window->ManaBtn = FrontArt::AddPriceButton(detailNode, "ManaBtn", engine::Color(0.42f, 0.21f, 0.79f, 1.0f),
                                                   "ICON_CURRENCY_MANADUST", price);
        window->ManaText = price;
        window->BuyBtn = FrontArt::AddPriceButton(detailNode, "BuyBtn", FrontArt::kGreen, "ICON_CURRENCY_GEM", price);
        window->BuyText = price;
        engine::Label* discount = nullptr;
        window->BuyDiscountBtn = LobbyWindowArt::SaleButton(detailNode, "BuyDiscountBtn", price, discount);
        window->BuyDiscountText = price;
        window->DiscountValue = discount;
        for (engine::Button* buy : {window->GoldBtn.get(), window->ManaBtn.get(), window->BuyBtn.get(), window->BuyDiscountBtn.get()}) {
            // One handler serves all four currencies, because OnBuySkin finds the shop row from
            // the selected skin and not from the button pressed.
            buy->SetOnClick([self] { self->OnBuySkin(); });
        }
        window->BuyWait = UIWaitMark::AddCover(*window->BuyBtn->gameObject());
        window->BuyDiscountWait = UIWaitMark::AddCover(*window->BuyDiscountBtn->gameObject());
        window->ChallengeRewardBtn =
            FrontArt::AddPriceButton(detailNode, "ChallengeRewardBtn", FrontArt::kBlue, "UI_RESULT_TROPHY_GOLD", price);
        // The label on this button holds a fixed keyed text instead of a price, so it is not kept
        // in a field.
        texts->Add(price, "txt_lobby_challenge_reward");
        window->ChallengeRewardBtn->SetOnClick([self] { self->OnChallengeReward(); });
        for (engine::Button* button : {window->EquipBtn.get(), window->UnequipBtn.get(), window->GoldBtn.get(), window->ManaBtn.get(),
                                       window->BuyBtn.get(), window->BuyDiscountBtn.get(), window->ChallengeRewardBtn.get()}) {
            // All the buttons get the same place and start inactive, which is safe for the layout
            // only because UpdateBtn never turns on more than one.
            button->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 16.0f});
            button->gameObject()->SetActive(false);
        }
        root.SetActive(false);
    });
}

/*
 * Lets the player browse the characters, read about them and play, buy or dress the one shown.
 * Tabs and arrows both set CurIndex and then call SetChar, which loads the character's row and
 * refreshes the header icons, the information panel, the avatar and the buttons, and passes the
 * choice to the lobby. CurIndex must be set before SetChar, because CharID reads it while CharData
 * comes from the index passed in. The information tabs refill one shared panel from CharData,
 * SkillData and SkinData, clearing it first each time. Purchases answer through callbacks that
 * only refresh the buttons.
 */
#include "screens/UIWindowCharacter.h"

#include "core/STRING.h"
#include "core/UtilLabel.h"
#include "core/UtilResources.h"
#include "core/UtilStrings.h"
#include "data/ABILITY_INFO.h"
#include "data/CHALLENGE_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SHOP_INFO.h"
#include "data/SKILL_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/WEAPON_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/USER.h"
#include "screens/CharCostButtons.h"
#include "screens/FrontArt.h"
#include "screens/LobbyManager.h"
#include "screens/LobbyWindowArt.h"
#include "screens/UIWindowChallenge.h"
#include "screens/UIWindowCharacterSkin.h"
#include "screens/UIWindowLobbyMain.h"
#include "ui/GunIcon.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWaitMark.h"
#include "ui/UIItemAbility.h"
#include "ui/UIMainChar.h"
#include "ui/UIMaterialUtil.h"
#include "ui/UIWindowManager.h"
#include "world/GameUtil.h"

namespace {

// Stands in for the skin's icon when the character wears none or the skin has no item row.
constexpr const char* kNoSkinIcon = "icon_body_n_2";

// Gives the toggle's position in the list, or -1 when it is not there. Callers use that position
// as a character index or cast it to eCharTab, so the order of the lists carries meaning.
int IndexOf(const std::vector<engine::Ref<engine::Toggle>>& toggles, const engine::Toggle* toggle) {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i].get() == toggle) return static_cast<int>(i);
    }
    return -1;
}

void ShowIcon(engine::Image* image, const std::string& sprite, bool nativeSize) {
    if (!image) return;
    // Switched on again because ResetInfo hides the information picture before each tab is filled.
    image->gameObject()->SetActive(true);
    UIBuilder::ShowSprite(image, sprite, nativeSize);
}

}  // namespace

// ---- showing

void UIWindowCharacter::FillLists() {
    // Both lists are filled once and then kept. The order of CharList is also the order of the
    // character tabs, and an ability row's position here is the index used by SetAbilityData.
    if (CharList.empty()) CharList = CHAR_INFO::GetAllCharIDs();
    if (AbilityItems.empty()) {
        std::vector<UIItemAbility*> rows;
        GetComponentsInChildren(rows, true);
        for (UIItemAbility* row : rows) AbilityItems.emplace_back(row);
    }
}

void UIWindowCharacter::Show() {
    FillLists();
    // Repeated at every showing, not just when the lists are first filled.
    LobbyWindowArt::NameCharTabs(Tabs, CharList);
    if (!LobbyManager::IsValid()) return;
    // The avatar is created at the first showing and reused afterwards.
    if (!MainChar && RectAvatar) MainChar = UIMainChar::Create(RectAvatar->transform(), kAvatarSize, kAvatarSize);
    // The first character is the fallback when the lobby has no selection or its id is not in the
    // list.
    int index = 0;
    if (const std::optional<std::string> selected = LobbyManager::Inst()->SelectedCharID()) {
        for (std::size_t i = 0; i < CharList.size(); ++i) {
            if (CharList[i] == *selected) index = static_cast<int>(i);
        }
    }
    // The content is filled before the window appears, and the matching tab is switched on with
    // it.
    OnTab(index, true);
    UIWindow::Show();
}

void UIWindowCharacter::OnEnabled() {
    UIWindow::OnEnabled();
    UpdateWait();
    // CharData is null until a character has been set, so the very first enabling may have nothing
    // to refresh.
    if (!CharData) return;
    UpdateCharSkin();
    UpdateLocked();
    // Refreshes the whole character, which also takes the player back to the first information
    // tab.
    if (!CharList.empty()) SetChar(CurIndex);
}

// Returns an empty string when CurIndex is outside the list.
std::string UIWindowCharacter::CharID() const {
    return CurIndex >= 0 && CurIndex < static_cast<int>(CharList.size()) ? CharList[static_cast<std::size_t>(CurIndex)]
                                                                          : std::string();
}

void UIWindowCharacter::RebuildLayout() {
    Extension::RebuildLayoutGroups(gameObject()->GetComponent<engine::RectTransform>());
}

// ---- characters

void UIWindowCharacter::OnTab(int index, bool checkTab) {
    CurIndex = index;
    SetChar(CurIndex);
    // UpdateTab comes after CurIndex is set, so if switching the tab on calls the toggle handler,
    // that finds the same index and stops there.
    if (checkTab) UpdateTab();
    RebuildLayout();
}

void UIWindowCharacter::OnTab(engine::Toggle* toggle) {
    // A toggle group reports the tab that goes off as well as the one that goes on; only the
    // latter selects a character.
    if (!toggle || !toggle->isOn()) return;
    const int index = IndexOf(Tabs, toggle);
    // An unknown toggle or the tab of the current character does nothing. This also keeps the tabs
    // switched by the code, as the arrows do, from playing the sound and loading the character
    // twice.
    if (index < 0 || index == CurIndex) return;
    SOUND_INFO::Play("BT_COMMON_SOUND");
    CurIndex = index;
    SetChar(CurIndex);
}

void UIWindowCharacter::UpdateTab() {
    // A character beyond the last tab can still be reached with the arrows; it simply has no tab
    // to switch on.
    if (CurIndex < 0 || CurIndex >= static_cast<int>(Tabs.size())) return;
    engine::Toggle* tab = Tabs[static_cast<std::size_t>(CurIndex)].get();
    if (tab && !tab->isOn()) tab->SetIsOn(true);
}

void UIWindowCharacter::OnPrev() {
    if (CharList.empty()) return;
    // Wraps around: with 5 characters, going back from 0 leads to 4.
    CurIndex = CurIndex <= 0 ? static_cast<int>(CharList.size()) - 1 : CurIndex - 1;
    SetChar(CurIndex);
    UpdateTab();
}

void UIWindowCharacter::OnNext() {
    if (CharList.empty()) return;
    // Wraps the other way: with 5 characters, going on from 4 leads to 0.
    CurIndex = CurIndex >= static_cast<int>(CharList.size()) - 1 ? 0 : CurIndex + 1;
    SetChar(CurIndex);
    UpdateTab();
}

// Shows the character at that index. An index out of range changes nothing; an id without a row
// leaves CharData null, and the methods that need it then return at once.
void UIWindowCharacter::SetChar(int index) {
    if (index < 0 || index >= static_cast<int>(CharList.size())) return;
    const std::string& id = CharList[static_cast<std::size_t>(index)];
    CharData = CHAR_INFO::Get(id);
    if (!CharData) return;
    UpdateChar();
    ResetInfo();
    // Filled directly and not left to the tab below, which may be on already and then has no
    // change to report.
    OnCharInfo();
    if (CharTabs.size() > static_cast<std::size_t>(eCharTab::Char) && CharTabs[0]) CharTabs[0]->SetIsOn(true);
    if (MainChar) MainChar->Set(id, kAvatarCamScale);
    UpdateLocked();
    // Browsing is selecting: each character shown is passed to the lobby as the selected one,
    // without a separate confirmation.
    if (LobbyManager::IsValid()) LobbyManager::Inst()->SetSelectChar(id);
}

void UIWindowCharacter::UpdateChar() {
    if (!CharData) return;
    UIBuilder::SetText(CharName.get(), STRING::Get(CharData->Name()));
    if (CharIcon) ShowIcon(CharIcon.get(), ABILITY_INFO::GetIcon(CharData->SpecialStatus).value_or(""), false);
    if (CharSubWeaponIcon) CharSubWeaponIcon->Set(CharData->SubWeaponID());
    // Kept for the skill tab, which reads SkillData and not the character's row. It has to be
    // looked up again for every character.
    SkillData = SKILL_INFO::Get(CharData->SkillID());
    if (CharSkillIcon) {
        // A character without a skill row gets an empty tab rather than the icon of the character
        // shown before.
        CharSkillIcon->gameObject()->SetActive(SkillData != nullptr);
        if (SkillData) UIBuilder::ShowSprite(CharSkillIcon.get(), SkillData->Icon(), false);
    }
    UpdateCharSkin();
}

void UIWindowCharacter::UpdateCharSkin() {
    if (!CharData) return;
    // The skin is looked up by CharID, that is by CurIndex, and so belongs to the shown character
    // only if CurIndex was set first.
    const UserItem* skin = USER::GetCharItem(CharID(), eItemType::Skin);
    SkinData = skin ? ITEM_INFO::Get(skin->Id) : nullptr;
    if (CharSkinIcon) {
        // The icon name is lowercased before the sprite is looked up; OnCharSkin does the same for
        // the large picture.
        ShowIcon(CharSkinIcon.get(), SkinData ? Util::ToLowerInvariant(SkinData->Icon()) : std::string(kNoSkinIcon), true);
        CharSkinIcon->SetMaterial(SkinData ? nullptr : UIMaterialUtil::Get(UIMaterialType::DisableColor));
        // without the disabled material (no scene manager yet) the icon is greyed by its colour
        CharSkinIcon->SetColor(SkinData ? engine::Color::white() : engine::Color(0.45f, 0.45f, 0.5f, 1.0f));
    }
    const std::size_t skinTab = static_cast<std::size_t>(eCharTab::Skin);
    // Without a skin there is nothing to describe, so the tab cannot be pressed.
    if (skinTab < CharTabs.size() && CharTabs[skinTab]) CharTabs[skinTab]->SetInteractable(SkinData != nullptr);
}

void UIWindowCharacter::UpdateLocked() {
    if (!CharData) return;
    // The initialiser is positional: the buttons and texts must stay in the order in which
    // CharCostButtons declares its fields.
    const CharCostButtons buttons{PlayBtn.get(),  GoldBtn.get(),  ManaBtn.get(),         BuyBtn.get(),
                                  BuyDiscountBtn.get(), ChallengeRewardBtn.get(), GoldText.get(), ManaText.get(),
                                  BuyText.get(),  BuyDiscountText.get(), DiscountValue.get()};
    const bool playable = buttons.Show(CharID(), *CharData);
    // The skin can be changed only for a character that Show reports as playable. The layout is
    // rebuilt afterwards because the set of visible buttons may have changed.
    Util::SetActive(ChangeSkinBtn.get(), playable);
    RebuildLayout();
}

// Both purchase buttons are covered together, as either of them may be the one shown. The flag is
// read at the time of the call, so a change needs another call.
void UIWindowCharacter::UpdateWait() {
    Util::SetActive(BuyWait.get(), GameUtil::IsWaitShop);
    Util::SetActive(BuyDiscountWait.get(), GameUtil::IsWaitShop);
}

// ---- information tabs

void UIWindowCharacter::OnCharTab(eCharTab tab) {
    // The tabs fill different numbers of rows, so the panel is cleared first; otherwise rows of
    // the previous tab would remain.
    ResetInfo();
    switch (tab) {
        case eCharTab::Char: OnCharInfo(); break;
        case eCharTab::SubWeapon: OnCharSubWeapon(); break;
        case eCharTab::Skill: OnCharSkill(); break;
        case eCharTab::Skin: OnCharSkin(); break;
    }
}

void UIWindowCharacter::OnCharTab(engine::Toggle* toggle) {
    if (!toggle || !toggle->isOn()) return;
    const int index = IndexOf(CharTabs, toggle);
    // The position in CharTabs is taken as the eCharTab value, so the tabs must be created in the
    // order of that enum.
    if (index >= 0) OnCharTab(static_cast<eCharTab>(index));
}

void UIWindowCharacter::ResetInfo() {
    Util::SetActive(InfoImg.get(), false);
    Util::SetActive(InfoGun.get(), false);
    // The dashes stay visible when the chosen tab has no data to put in their place.
    UIBuilder::SetText(InfoTitle.get(), "-");
    UIBuilder::SetText(InfoDesc.get(), "-");
    for (const engine::Ref<UIItemAbility>& row : AbilityItems) Util::SetActive(row.get(), false);
}

void UIWindowCharacter::OnCharInfo() {
    if (!CharData) return;
    UIBuilder::SetText(InfoTitle.get(), STRING::Get(CharData->Name()));
    UIBuilder::SetText(InfoDesc.get(), STRING::Get(CharData->Description()));
    ShowIcon(InfoImg.get(), ABILITY_INFO::GetIcon(CharData->SpecialStatus).value_or(""), true);
    SetAbilityData(0, eOptionType::Damage, static_cast<float>(CharData->Damage()));
    SetAbilityData(1, eOptionType::Health, static_cast<float>(CharData->Health()));
    SetAbilityData(2, eOptionType::CharMobility, CharData->Mobility);
    // The last row is the character's special status, whose type differs from one character to
    // another; its value is worked out by CHAR_INFO and not read from a field here.
    SetAbilityData(3, CharData->SpecialStatus, CHAR_INFO::GetSpecialValue(CharData));
}

void UIWindowCharacter::OnCharSubWeapon() {
    if (!CharData) return;
    const std::string weaponID = CharData->SubWeaponID();
    const WeaponInfo* weapon = WEAPON_INFO::Get(weaponID);
    // Name and description come from the item behind the weapon, the figures from the weapon
    // itself. Either may be missing: without an item the texts stay dashes, without a weapon the
    // rows stay hidden.
    const ItemInfo* item = weapon ? WEAPON_INFO::GetItemInfo(*weapon) : nullptr;
    UIBuilder::SetText(InfoTitle.get(), item ? STRING::Get(item->Name()) : std::string("-"));
    UIBuilder::SetText(InfoDesc.get(), item ? STRING::Get(item->Description()) : std::string("-"));
    if (InfoGun) {
        InfoGun->gameObject()->SetActive(true);
        InfoGun->Set(weaponID);
    }
    if (!weapon) return;
    SetAbilityData(0, eOptionType::Damage, static_cast<float>(weapon->Damage()));
    SetAbilityData(1, eOptionType::GunFireRate, weapon->FireRate);
    SetAbilityData(2, eOptionType::Range, static_cast<float>(weapon->Range()));
    // A melee weapon has no magazine to show, so its fourth row stays hidden as ResetInfo left it.
    if (!WEAPON_INFO::IsMelee(*weapon)) SetAbilityData(3, eOptionType::Magazine, static_cast<float>(weapon->Magazine()));
}

// A skill has only title, text and picture; the ability rows stay hidden.
void UIWindowCharacter::OnCharSkill() {
    if (!SkillData) return;
    UIBuilder::SetText(InfoTitle.get(), STRING::Get(SkillData->SkillName()));
    UIBuilder::SetText(InfoDesc.get(), STRING::Get(SkillData->Description()));
    ShowIcon(InfoImg.get(), SkillData->Icon(), true);
}

void UIWindowCharacter::OnCharSkin() {
    if (!SkinData) return;
    UIBuilder::SetText(InfoTitle.get(), STRING::Get(SkinData->Name()));
    UIBuilder::SetText(InfoDesc.get(), STRING::Get(SkinData->Description()));
    ShowIcon(InfoImg.get(), Util::ToLowerInvariant(SkinData->Icon()), true);
    int index = 0;
    // One row per option of the skin, from the first row down, so a skin with two options uses
    // rows 0 and 1.
    for (const OptionData& option : ITEM_INFO::GetOptions(*SkinData)) SetAbilityData(index++, option.OptionType, option.Value);
}

void UIWindowCharacter::SetAbilityData(int index, eOptionType type, float value) {
    UIItemAbility::ShowRow(AbilityItems, index, type, value);
}

// ---- buttons

void UIWindowCharacter::OnChangeSkin() {
    const std::string id = CharID();
    if (id.empty()) return;
    if (UIWindowCharacterSkin* skins = UIWindowManager::Find<UIWindowCharacterSkin>()) skins->Show(id);
}

void UIWindowCharacter::OnPlay() {
    // The window closes first, then the hub's own play action takes over. Which character is
    // played was already passed on by SetChar.
    Close();
    if (UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>()) hub->OnPlay();
}

void UIWindowCharacter::OnBuyChar() {
    // The shop row is found by the character's id as its value; a character without one cannot be
    // bought this way. The normal and the discounted button both end up here.
    const ShopInfo* shop = SHOP_INFO::GetByValue(CharID());
    if (!shop) return;
    // The answer may come after the window is gone, so the callback holds a Ref and tests it. A
    // failed purchase leaves the buttons as they are.
    const engine::Ref<UIWindowCharacter> self(this);
    GameUtil::BuyShop(shop, [self](bool ok) {
        if (ok && self) self->UpdateLocked();
    });
}

void UIWindowCharacter::OnBuyCharByGameMoney() {
    const std::string id = CharID();
    if (id.empty()) return;
    const engine::Ref<UIWindowCharacter> self(this);
    // The gold and the mana button both call this with nothing but the id, so the currency is
    // settled by GameUtil and not by the button pressed.
    GameUtil::BuyChar(id, [self](bool ok) {
        if (ok && self) self->UpdateLocked();
    });
}

void UIWindowCharacter::OnChallengeReward() {
    // Opens the challenge window on the challenge tied to this character; without such a challenge
    // the button does nothing.
    if (const ChallengeInfo* row = CHALLENGE_INFO::FindByCharID(CharID())) UIWindowChallenge::ShowOn(row->ChallengeID());
}

// ---- template

namespace {

using LobbyWindowArt::kTab;
using LobbyWindowArt::kWell;
using LobbyWindowArt::Text;

engine::Image* TabIcon(engine::Toggle* tab, float size) {
    engine::RectTransform* icon = UIBuilder::Rect(*tab->gameObject(), "Icon", {0.5f, 0.5f}, {size, size});
    // A plain white square until UpdateChar or UpdateCharSkin puts in the real sprite.
    engine::Image* image = UIBuilder::AddImage(icon, UIArt::Square, engine::Color::white(), false);
    image->SetPreserveAspect(true);
    // The icon lies over the tab and must let the touch through to it.
    image->SetRaycastTarget(false);
    return image;
}

// Anchors the button and sets its pivot to the same point, so the offset is measured from corner
// to corner: {1, 0} with {0, 8} puts its bottom right corner 8 above that of the parent.
void Place(engine::Button* button, engine::Vector2 anchor, engine::Vector2 offset) {
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(offset);
}

}  // namespace

void UIWindowCharacter::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowCharacter", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowCharacter>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        // The handlers below capture this pointer; they belong to buttons and toggles inside the
        // window's own tree.
        UIWindowCharacter* self = window;
        engine::GameObject& node = LobbyWindowArt::Frame(root, *window, *texts, "txt_lobby_select_char");
        window->Tabs = LobbyWindowArt::CharTabs(node, [self](engine::Toggle* tab) { self->OnTab(tab); });

        // the avatar with its name, previous and next
        engine::RectTransform* left = UIBuilder::Rect(node, "AreaAvatar", {0.0f, 1.0f}, {560.0f, 420.0f}, {30.0f, -146.0f});
        UIBuilder::AddImage(left, UIArt::Panel, kWell, true);
        engine::GameObject& avatarNode = *left->gameObject();
        window->CharName = Text(avatarNode, "CharName", {0.5f, 1.0f}, {420.0f, 52.0f}, {0.0f, -10.0f}, 40, FrontArt::kGold,
                                engine::TextAnchor::MiddleCenter);
        // centred: the preview sits on its rectangle's pivot
        window->RectAvatar = UIBuilder::Rect(avatarNode, "RectAvatar", {0.5f, 0.5f}, {kAvatarSize, kAvatarSize}, {0.0f, -44.0f});
        engine::Button* prev = UIBuilder::AddButton(avatarNode, "BtnPrev", {0.0f, 0.5f}, {70.0f, 110.0f}, {14.0f, -20.0f}, kTab);
        UIBuilder::ButtonLabel(prev)->SetText("<");
        UIBuilder::ButtonLabel(prev)->SetFontSize(56);
        prev->SetOnClick([self] { self->OnPrev(); });
        engine::Button* next = UIBuilder::AddButton(avatarNode, "BtnNext", {1.0f, 0.5f}, {70.0f, 110.0f}, {-14.0f, -20.0f}, kTab);
        UIBuilder::ButtonLabel(next)->SetText(">");
        UIBuilder::ButtonLabel(next)->SetFontSize(56);
        next->SetOnClick([self] { self->OnNext(); });

        // the four information tabs carry the header's icons
        auto* infoGroup = node.AddComponent<engine::ToggleGroup>();
        // The tabs start at x 30, 164, 298 and 432; with a width of 120 that leaves a gap of 14.
        for (int k = 0; k < 4; ++k) {
            engine::Toggle* tab = LobbyWindowArt::Tab(node, infoGroup, "CharTab", {0.0f, 0.0f}, {120.0f, 84.0f},
                                         {30.0f + 134.0f * static_cast<float>(k), 20.0f});
            // The reported value is ignored because OnCharTab reads the toggle's state itself. The
            // toggle is captured by value, as the variable ends with each pass of the loop.
            tab->SetOnValueChanged([self, tab](bool) { self->OnCharTab(tab); });
            window->CharTabs.emplace_back(tab);
        }
        // Each index here has to match the eCharTab order: character, sub weapon, skill, skin.
        window->CharIcon = TabIcon(window->CharTabs[0].get(), 60.0f);
        window->CharSubWeaponIcon = GunIcon::Create(window->CharTabs[1]->transform(), 112.0f, 60.0f);
        window->CharSkillIcon = TabIcon(window->CharTabs[2].get(), 64.0f);
        window->CharSkinIcon = TabIcon(window->CharTabs[3].get(), 64.0f);

        // the information panel
        engine::RectTransform* info = UIBuilder::Rect(node, "AreaInfo", {1.0f, 1.0f}, {600.0f, 420.0f}, {-30.0f, -146.0f});
        UIBuilder::AddImage(info, UIArt::Panel, kWell, true);
        engine::GameObject& infoNode = *info->gameObject();
        engine::RectTransform* picture = UIBuilder::Rect(infoNode, "InfoImg", {0.0f, 1.0f}, {72.0f, 72.0f}, {18.0f, -12.0f});
        window->InfoImg = UIBuilder::AddImage(picture, UIArt::Square, engine::Color::white(), false);
        window->InfoImg->SetPreserveAspect(true);
        // The gun is drawn over the same corner as InfoImg. ResetInfo hides both, and each tab
        // then shows only the one it needs.
        engine::RectTransform* gunSpot = UIBuilder::Rect(infoNode, "InfoGunSpot", {0.0f, 1.0f}, {140.0f, 72.0f}, {10.0f, -12.0f});
        window->InfoGun = GunIcon::Create(gunSpot->transform(), 140.0f, 72.0f);
        window->InfoTitle = Text(infoNode, "InfoTitle", {1.0f, 1.0f}, {420.0f, 72.0f}, {-18.0f, -12.0f}, 34,
                                 engine::Color::white(), engine::TextAnchor::MiddleLeft);
        window->InfoTitle->SetBestFit(true, 16, 34);
        window->InfoDesc = Text(infoNode, "InfoDesc", {0.5f, 1.0f}, {560.0f, 70.0f}, {0.0f, -92.0f}, 22,
                                engine::Color(0.82f, 0.85f, 0.93f, 1.0f), engine::TextAnchor::UpperLeft);
        window->InfoDesc->SetBestFit(true, 14, 22);
        for (int k = 0; k < 4; ++k) {
            // The four rows stand 60 apart, from y -168 to -348. They are not stored here;
            // FillLists collects them at the first showing.
            UIItemAbility::Create(infoNode, "Ability", {0.5f, 1.0f}, {0.0f, -168.0f - 60.0f * static_cast<float>(k)});
        }

        // the buttons of the shown character, along the bottom right
        engine::RectTransform* buttons = UIBuilder::Rect(node, "AreaButton", {1.0f, 0.0f}, {620.0f, 84.0f}, {-30.0f, 14.0f});
        engine::GameObject& buttonNode = *buttons->gameObject();
        // AddPriceButton hands the button's label back through this variable, so it must be used
        // before the next call overwrites it. The price variable below works in the same way.
        engine::Label* label = nullptr;
        engine::Button* play = FrontArt::AddPriceButton(buttonNode, "PlayBtn", FrontArt::kRed, nullptr, label);
        texts->Add(label, "txt_lobby_play");
        Place(play, {1.0f, 0.0f}, {0.0f, 8.0f});
        play->SetOnClick([self] { self->OnPlay(); });
        window->PlayBtn = play;
        engine::Button* skin = FrontArt::AddPriceButton(buttonNode, "ChangeSkinBtn", FrontArt::kBlue, nullptr, label);
        texts->Add(label, "txt_char_change_skin");
        Place(skin, {0.0f, 0.0f}, {0.0f, 8.0f});
        skin->SetOnClick([self] { self->OnChangeSkin(); });
        window->ChangeSkinBtn = skin;
        engine::Label* price = nullptr;
        window->GoldBtn = FrontArt::AddPriceButton(buttonNode, "GoldBtn", engine::Color(0.85f, 0.56f, 0.11f, 1.0f),
                                                   "ICON_CURRENCY_GOLD", price);
        window->GoldText = price;
        window->GoldBtn->SetOnClick([self] { self->OnBuyCharByGameMoney(); });
        window->ManaBtn = FrontArt::AddPriceButton(buttonNode, "ManaBtn", engine::Color(0.42f, 0.21f, 0.79f, 1.0f),
                                                   "ICON_CURRENCY_MANADUST", price);
        window->ManaText = price;
        window->ManaBtn->SetOnClick([self] { self->OnBuyCharByGameMoney(); });
        window->BuyBtn = FrontArt::AddPriceButton(buttonNode, "BuyBtn", FrontArt::kGreen, "ICON_CURRENCY_GEM", price);
        window->BuyText = price;
        window->BuyBtn->SetOnClick([self] { self->OnBuyChar(); });
        engine::Label* discount = nullptr;
        // The sale button hands back two labels, the price and the discount.
        window->BuyDiscountBtn = LobbyWindowArt::SaleButton(buttonNode, "BuyDiscountBtn", price, discount);
        window->BuyDiscountText = price;
        window->DiscountValue = discount;
        window->BuyDiscountBtn->SetOnClick([self] { self->OnBuyChar(); });
        // A separate cover for each purchase button, switched by UpdateWait while the shop is
        // busy.
        window->BuyWait = UIWaitMark::AddCover(*window->BuyBtn->gameObject());
        window->BuyDiscountWait = UIWaitMark::AddCover(*window->BuyDiscountBtn->gameObject());
        window->ChallengeRewardBtn =
            FrontArt::AddPriceButton(buttonNode, "ChallengeRewardBtn", FrontArt::kBlue, "UI_RESULT_TROPHY_GOLD", price);
        texts->Add(price, "txt_lobby_challenge_reward");
        window->ChallengeRewardBtn->SetOnClick([self] { self->OnChallengeReward(); });
        for (engine::Button* button : {window->GoldBtn.get(), window->ManaBtn.get(), window->BuyBtn.get(),
                                       window->BuyDiscountBtn.get(), window->ChallengeRewardBtn.get()}) {
            // All five share the corner of the play button and start hidden; UpdateLocked decides
            // which of them appear for the character shown.
            Place(button, {1.0f, 0.0f}, {0.0f, 8.0f});
            button->gameObject()->SetActive(false);
        }
        root.SetActive(false);
    });
}

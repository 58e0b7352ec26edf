/*
 * Fills the pause popup from the live player character and builds its template. Each opening
 * refreshes the avatar and the gun, helmet and body slots, then replays the remembered tab through
 * OnTab. The four tab handlers share one title, one description and one set of stat rows, so each
 * of them hides the rows before it writes its own. Player data is read afresh on every call and
 * never kept; only the tab index, the avatar and the collected rows outlive a closing.
 */
#include "screens/UIWindowPause.h"

#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "core/EnumUtil.h"
#include "core/STRING.h"
#include "core/UtilStrings.h"
#include "data/ABILITY_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/WEAPON_MASTERY_INFO.h"
#include "data/records/CharInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/WeaponInfo.h"
#include "data/records/WeaponMasteryInfo.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "screens/RunArt.h"
#include "ui/GunIcon.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemAbility.h"
#include "ui/UIMainChar.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"
#include "world/GameUtil.h"
#include "world/WorldMain.h"

namespace {

// The cast gives null when there is no main character or when it is of another type, so every
// caller tests the result before using it.
MainChar* Player() { return dynamic_cast<MainChar*>(CharManager::MainCharInst()); }

constexpr float kTile = 136.0f;
// the preview's camera scale
constexpr float kAvatarCamScale = 0.6f;
// the ring over the shown tab stands out of its tile by this much
constexpr float kFocusMargin = 8.0f;

// Builds the frame's sprite name from the grade's enum name in lower case: the name Normal gives
// "ui_item_bg_grade_normal". Renaming a grade therefore changes the sprite that is looked up.
std::string GradeFrame(eItemGrade grade) {
    return engine::Format("ui_item_bg_grade_{0}", Util::ToLowerInvariant(EnumName(grade)));
}

}  // namespace

void UIWindowPause::Show() {
    UIWindow::Show();
    // The rows are collected on the first opening only. The search has to include inactive
    // objects, because the template leaves every row switched off.
    if (AbilityItems.empty()) {
        std::vector<UIItemAbility*> rows;
        gameObject()->GetComponentsInChildren(rows, true);
        AbilityItems.assign(rows.begin(), rows.end());
    }
    LoadAvatar();
    LoadItem();
    // Runs last and goes through the same path as a press, so the ring, the texts and the rows
    // match the remembered tab, and the tab sound is played at opening too.
    OnTab(TabIndex);
}

// The window has a member called MainChar that hides the class of that name, which is why the type
// is written ::MainChar in these methods.
void UIWindowPause::LoadAvatar() {
    ::MainChar* main = Player();
    if (!main || !main->CharData || !RectAvatar) return;
    // The avatar is created once and reused. Set still runs on every opening, so a changed
    // character replaces the one shown before.
    if (!MainChar) {
        MainChar = UIMainChar::Create(RectAvatar->transform(), 130.0f, 130.0f);
        if (MainChar) MainChar->transform()->SetLocalPosition({0.0f, -10.0f, 0.0f});
    }
    if (MainChar) MainChar->Set(main->CharData->CharID(), kAvatarCamScale);
}

// Refreshes the slots whichever tab is shown. Without a held weapon or its item row the gun frame
// falls back to the Normal grade, and without mastery data the badge reads "Lv.0".
void UIWindowPause::LoadItem() {
    ::MainChar* main = Player();
    if (!main) return;
    const WeaponInfo* weapon = main->HeldWeapon();
    const std::string gunID = weapon ? weapon->ItemID() : std::string();
    if (Gun) Gun->Set(gunID);
    const ItemInfo* gun = ITEM_INFO::Get(gunID);
    UIBuilder::ShowSprite(GradeGun.get(), GradeFrame(gun ? gun->ItemGrade : eItemGrade::Normal), false);
    const int mastery = main->WeaponMasteryData ? main->WeaponMasteryData->MasteryLv() : 0;
    UIBuilder::SetText(WMLevel.get(), engine::Format("Lv.{0}", mastery));
    LoadArmour(main->GetItemID(eItemType::Helmet), BtnHelmet.get(), IconHelmet.get(), GradeHelmet.get(), EmptyHelmet.get());
    LoadArmour(main->GetItemID(eItemType::Body), BtnBody.get(), IconBody.get(), GradeBody.get(), EmptyBody.get());
}

// One armour slot has two states. With an item the tab can be pressed and shows the icon in the
// item's grade frame; without one the tab is disabled, the icon is hidden, the empty mark appears
// and the frame is Normal. Both states set every part, so nothing lingers from the previous
// opening.
void UIWindowPause::LoadArmour(const std::string& itemID, engine::Button* tab, engine::Image* icon, engine::Image* grade,
                               engine::RectTransform* empty) {
    const ItemInfo* item = ITEM_INFO::Get(itemID);
    if (tab) tab->SetInteractable(item != nullptr);
    if (empty) empty->gameObject()->SetActive(item == nullptr);
    if (icon) {
        icon->gameObject()->SetActive(item != nullptr);
        if (item) UIBuilder::ShowSprite(icon, Util::ToLowerInvariant(item->Icon()), false);
    }
    UIBuilder::ShowSprite(grade, GradeFrame(item ? item->ItemGrade : eItemGrade::Normal), false);
}

void UIWindowPause::OnTab(int index) {
    // An index outside the tabs is dropped before the sound and before TabIndex changes, so the
    // remembered tab is always a valid one.
    if (index < 0 || index >= kTabCount) return;
    SOUND_INFO::Play("BT_COMMON_SOUND");
    TabIndex = index;
    if (TabFocus && index < static_cast<int>(TabTiles.size()) && TabTiles[index]) {
        const engine::Vector2 tile = TabTiles[index]->anchoredPosition();
        // The ring starts one margin left of and above the tile: a tile at (36, -104) puts it at
        // (28, -96). Being 152 wide against the tile's 136, it then stands out by 8 on each side.
        TabFocus->SetAnchoredPosition({tile.x - kFocusMargin, tile.y + kFocusMargin});
    }
    switch (index) {
        case kChar: OnChar(); break;
        case kGun: OnGun(); break;
        case kHelmet: OnHelmet(); break;
        // Only kBody can get here, since the range check above has removed everything else.
        default: OnBody(); break;
    }
}

// The rows are hidden before the character is checked, so without character data no stats are
// shown while the title and description keep their last text.
void UIWindowPause::OnChar() {
    ResetAblilty();
    ::MainChar* main = Player();
    const CharInfo* row = main ? main->CharData : nullptr;
    if (!row) return;
    UIBuilder::SetText(Title.get(), STRING::Get(row->Name()));
    UIBuilder::SetText(Desc.get(), STRING::Get(row->Description()));
    SetAbilityData(0, eOptionType::Damage, static_cast<float>(row->Damage()));
    SetAbilityData(1, eOptionType::Health, static_cast<float>(row->Health()));
    SetAbilityData(2, eOptionType::CharMobility, row->Mobility);
    // The fourth row depends on the character: a SpecialStatus of None is refused by
    // SetAbilityData, which leaves that row hidden.
    SetAbilityData(3, row->SpecialStatus, CHAR_INFO::GetSpecialValue(row));
}

// Title and stat rows come from the held weapon, the description from the weapon mastery. Each
// source is tested on its own, so one can be missing while the other is still shown.
void UIWindowPause::OnGun() {
    ResetAblilty();
    ::MainChar* main = Player();
    if (!main) return;
    const WeaponInfo* weapon = main->HeldWeapon();
    const ItemInfo* item = weapon ? ITEM_INFO::Get(weapon->ItemID()) : nullptr;
    // An item exists only when a weapon was found, so weapon can be read inside this block without
    // another test.
    if (item) {
        UIBuilder::SetText(Title.get(), engine::Format("[{0}] {1} <{2}>", GameUtil::GetGradeText(item->ItemGrade).value_or(""),
                                                       ITEM_INFO::GetName(item).value_or(""),
                                                       GameUtil::GetWeaponTypeText(weapon->WeaponType).value_or("")));
    }
    if (const WeaponMasteryInfo* mastery = main->WeaponMasteryData) {
        std::string bonuses;
        // Asks the mastery for every option type and lists those with a bonus, so a new option
        // type appears here without a change to this loop.
        for (const auto& entry : EnumEntries<eOptionType>()) {
            const float value = WEAPON_MASTERY_INFO::GetValue<float>(mastery, entry.value);
            // Written as a negation so that a NaN is skipped together with zero and negative
            // values.
            if (!(value > 0.0f)) continue;
            if (!bonuses.empty()) bonuses += ", ";
            bonuses += engine::Format("{0} +{1}", ABILITY_INFO::GetName(entry.value).value_or(""),
                                      GameUtil::GetOptionValue(entry.value, value));
        }
        // The inner Format fills the translated line with weapon type and mastery level; the outer
        // one puts the bonuses on a second line, which stays empty when no value was above zero.
        UIBuilder::SetText(Desc.get(), engine::Format("{0}\n{1}",
                                                      engine::Format(STRING::Get("txt_pause_gun_title"),
                                                                     GameUtil::GetWeaponTypeText(mastery->WeaponType).value_or(""),
                                                                     mastery->MasteryLv()),
                                                      bonuses));
    } else {
        UIBuilder::SetText(Desc.get(), "-");
    }
    // Tested only here because the mastery text above does not need a weapon; the rows below do.
    if (!weapon) return;
    SetAbilityData(0, eOptionType::Damage, static_cast<float>(weapon->Damage()));
    SetAbilityData(1, eOptionType::GunFireRate, weapon->FireRate);
    SetAbilityData(2, eOptionType::Range, static_cast<float>(weapon->Range()));
    SetAbilityData(3, eOptionType::Magazine, static_cast<float>(weapon->Magazine()));
}

void UIWindowPause::OnHelmet() {
    ResetAblilty();
    if (::MainChar* main = Player()) UpdateItemInfo(ITEM_INFO::Get(main->GetItemID(eItemType::Helmet)));
}

void UIWindowPause::OnBody() {
    ResetAblilty();
    if (::MainChar* main = Player()) UpdateItemInfo(ITEM_INFO::Get(main->GetItemID(eItemType::Body)));
}

// Callers hide the rows first, so the early return for a missing item leaves just two dashes. That
// case occurs although LoadArmour disables an empty tab: Show replays the remembered tab without
// asking whether its button can be pressed.
void UIWindowPause::UpdateItemInfo(const ItemInfo* item) {
    if (!item) {
        UIBuilder::SetText(Title.get(), "-");
        UIBuilder::SetText(Desc.get(), "-");
        return;
    }
    UIBuilder::SetText(Title.get(), ITEM_INFO::GetName(item).value_or(""));
    UIBuilder::SetText(Desc.get(), ITEM_INFO::GetDesc(item).value_or(""));
    int row = 0;
    // The row number advances even when SetAbilityData refuses an option, so a None in second
    // place leaves the second position blank. Options beyond the last collected row, the sixth in
    // this template, are not shown.
    for (const OptionData& option : ITEM_INFO::GetOptions(*item)) SetAbilityData(row++, option.OptionType, option.Value);
}

void UIWindowPause::SetAbilityData(int index, eOptionType type, float value) {
    if (type == eOptionType::None || index < 0 || index >= static_cast<int>(AbilityItems.size())) return;
    UIItemAbility* row = AbilityItems[index].get();
    if (!row) return;
    // Undoes the hiding done by ResetAblilty, so exactly the rows filled since the last reset are
    // visible.
    row->gameObject()->SetActive(true);
    row->Set(type, value);
}

void UIWindowPause::ResetAblilty() {
    for (const auto& row : AbilityItems) {
        if (row) row->gameObject()->SetActive(false);
    }
}

void UIWindowPause::OnLobby() {
    // The answer arrives in a callback, so the world is checked at that moment and not when the
    // question is asked. The lambda captures nothing and does not depend on this window still
    // being open.
    MESSAGE::Show(eMessageType::OKCancel, STRING::Get("txt_warning_return_lobby"), [](eMessageResultType answer) {
        if (answer == eMessageResultType::OK && WorldMain::IsValid()) WorldMain::Inst()->GoLobby();
    });
}

void UIWindowPause::OnOption() { UIWindowManager::Show("UIWindowGameOption"); }

// ---- the template ----

namespace {

// a tab tile: its grade frame (none for the character's), a button, its caption under it
engine::Button* AddTile(engine::GameObject& panel, FrontArt::KeyedTexts& texts, const char* name, engine::Vector2 at,
                        const char* key, engine::Image** frame) {
    engine::Button* tile = UIBuilder::AddButton(panel, name, {0.0f, 1.0f}, {kTile, kTile}, at, RunArt::kRow);
    // The button's own label is switched off because the caption under the tile takes its place.
    UIBuilder::ButtonLabel(tile)->gameObject()->SetActive(false);
    engine::GameObject& box = *tile->gameObject();
    // A caller that passes null gets no frame. Otherwise the image is handed back through the
    // pointer, so that its grade sprite can be set later.
    if (frame) {
        engine::RectTransform* grade = UIBuilder::Fill(box, "Grade", 8.0f, 8.0f, 8.0f, 8.0f);
        *frame = UIBuilder::AddImage(grade, "", engine::Color::white(), false);
        (*frame)->SetRaycastTarget(false);
    }
    texts.Add(RunArt::Text(box, "Caption", {0.5f, 0.0f}, {kTile, 30.0f}, {0.0f, -32.0f}, 22, RunArt::kMuted,
                           engine::TextAnchor::MiddleCenter),
              key);
    return tile;
}

engine::RectTransform* EmptyMark(engine::GameObject& tile) {
    engine::RectTransform* mark = UIBuilder::Rect(tile, "Empty", {0.5f, 0.5f}, {64.0f, 64.0f});
    // Raycasts are off on this and the other decorations so that they do not take the press meant
    // for the button beneath.
    UIBuilder::AddImage(mark, UIArt::Panel, engine::Color(0.06f, 0.07f, 0.12f, 0.5f), true)->SetRaycastTarget(false);
    RunArt::Text(*mark->gameObject(), "Dash", {0.5f, 0.5f}, {60.0f, 60.0f}, {}, 40, RunArt::kMuted, engine::TextAnchor::MiddleCenter)
        ->SetText("-");
    return mark;
}

}  // namespace

void UIWindowPause::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowPause", [](engine::GameObject& root) {
        // Popup sets this pointer through its argument, so it must run before the first use of
        // *texts.
        FrontArt::KeyedTexts* texts = nullptr;
        auto* window = RunArt::Popup<UIWindowPause>(root, 0.6f, texts);
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {1180.0f, 640.0f}, "txt_pause_title");
        engine::GameObject& panel = *bg->gameObject();
        UIWindowPause* self = window;
        RunArt::CloseButton(panel, *window);

        // the four tabs, two by two, with the ring over the shown one
        const engine::Vector2 at[kTabCount] = {{36.0f, -104.0f}, {192.0f, -104.0f}, {36.0f, -290.0f}, {192.0f, -290.0f}};
        // A margin on both sides makes the ring 136 + 2 * 8 = 152 square, the size the offset in
        // OnTab relies on.
        window->TabFocus = UIBuilder::Rect(panel, "TabFocus", {0.0f, 1.0f}, {kTile + 2 * kFocusMargin, kTile + 2 * kFocusMargin});
        UIBuilder::AddImage(window->TabFocus.get(), UIArt::Panel, FrontArt::kGold, true)->SetRaycastTarget(false);
        engine::Button* charTab = AddTile(panel, *texts, "BtnChar", at[kChar], "txt_pause_tab_char", nullptr);
        window->RectAvatar = UIBuilder::Rect(*charTab->gameObject(), "RectAvatar", {0.5f, 0.5f}, {130.0f, 130.0f});
        engine::Image* gunFrame = nullptr;
        engine::Button* gunTab = AddTile(panel, *texts, "BtnGun", at[kGun], "txt_pause_tab_gun", &gunFrame);
        window->GradeGun = gunFrame;
        window->Gun = GunIcon::Create(gunTab->transform(), 116.0f, 80.0f);
        engine::RectTransform* level = UIBuilder::Rect(*gunTab->gameObject(), "WMLevel", {1.0f, 0.0f}, {70.0f, 30.0f}, {-6.0f, 6.0f});
        UIBuilder::AddImage(level, UIArt::Panel, engine::Color(0.06f, 0.07f, 0.12f, 0.8f), true)->SetRaycastTarget(false);
        window->WMLevel = RunArt::Text(*level->gameObject(), "Value", {0.5f, 0.5f}, {64.0f, 28.0f}, {}, 20, FrontArt::kGold,
                                       engine::TextAnchor::MiddleCenter);
        engine::Image* helmetFrame = nullptr;
        engine::Button* helmetTab = AddTile(panel, *texts, "BtnHelmet", at[kHelmet], "txt_pause_tab_helmet", &helmetFrame);
        window->BtnHelmet = helmetTab;
        window->GradeHelmet = helmetFrame;
        engine::RectTransform* helmet = UIBuilder::Rect(*helmetTab->gameObject(), "IconHelmet", {0.5f, 0.5f}, {96.0f, 96.0f});
        // Only a placeholder image at this point; LoadArmour chooses the sprite and decides
        // whether the icon is visible.
        window->IconHelmet = UIBuilder::AddImage(helmet, "", engine::Color::white(), false);
        window->IconHelmet->SetRaycastTarget(false);
        window->EmptyHelmet = EmptyMark(*helmetTab->gameObject());
        engine::Image* bodyFrame = nullptr;
        engine::Button* bodyTab = AddTile(panel, *texts, "BtnBody", at[kBody], "txt_pause_tab_body", &bodyFrame);
        window->BtnBody = bodyTab;
        window->GradeBody = bodyFrame;
        engine::RectTransform* body = UIBuilder::Rect(*bodyTab->gameObject(), "IconBody", {0.5f, 0.5f}, {96.0f, 96.0f});
        window->IconBody = UIBuilder::AddImage(body, "", engine::Color::white(), false);
        window->IconBody->SetRaycastTarget(false);
        window->EmptyBody = EmptyMark(*bodyTab->gameObject());
        // The order must follow the Tab enum, because the position here is both the index into
        // TabTiles and the number passed to OnTab.
        engine::Button* tabs[kTabCount] = {charTab, gunTab, helmetTab, bodyTab};
        for (int i = 0; i < kTabCount; ++i) {
            window->TabTiles.emplace_back(tabs[i]->GetComponent<engine::RectTransform>());
            // The index is captured by value, so each button keeps its own number after the loop
            // has ended.
            tabs[i]->SetOnClick([self, i] { self->OnTab(i); });
        }

        // what the tab shows
        window->Title = RunArt::Text(panel, "ItemTitle", {0.0f, 1.0f}, {780.0f, 48.0f}, {370.0f, -96.0f}, 32, engine::Color::white(),
                                     engine::TextAnchor::MiddleLeft);
        window->Desc = RunArt::Text(panel, "Desc", {0.0f, 1.0f}, {780.0f, 92.0f}, {370.0f, -148.0f}, 24, RunArt::kMuted,
                                    engine::TextAnchor::UpperLeft);
        // Long texts, such as a mastery with many bonuses, shrink from size 24 down to 16 to fit
        // the box.
        window->Desc->SetBestFit(true, 16, 24);
        for (int i = 0; i < 6; ++i) {
            const std::string name = "Ability" + std::to_string(i + 1);
            auto* row = UIItemAbility::Create(panel, name.c_str(), {0.0f, 1.0f},
                                              {370.0f + (i % 2) * 396.0f, -256.0f - (i / 2) * 66.0f});
            row->transform()->SetLocalScale(engine::Vector3::one() * 0.9f);
            // Rows start hidden and appear once SetAbilityData fills them.
            row->gameObject()->SetActive(false);
        }

        RunArt::Button(panel, *texts, "ResumeBtn", {0.5f, 0.0f}, {280.0f, 72.0f}, {300.0f, 28.0f}, FrontArt::kGreen,
                       "txt_pause_resume", [self] { self->Close(); });
        RunArt::Button(panel, *texts, "OptionBtn", {0.5f, 0.0f}, {280.0f, 72.0f}, {0.0f, 28.0f}, RunArt::kGray, "txt_pause_option",
                       [self] { self->OnOption(); });
        RunArt::Button(panel, *texts, "LobbyBtn", {0.5f, 0.0f}, {280.0f, 72.0f}, {-300.0f, 28.0f}, FrontArt::kRed,
                       "txt_pause_lobby", [self] { self->OnLobby(); });
        // The finished window stays inactive until it is shown.
        root.SetActive(false);
    });
}

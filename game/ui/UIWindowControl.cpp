#include "ui/UIWindowControl.h"

#include <algorithm>
#include <limits>

#include "characters/CharManager.h"
#include "core/STRING.h"
#include "characters/EnemyChar.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "data/ITEM_INFO.h"
#include "data/WEAPON_INFO.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "profile/SoundManager.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/MobileJoystick_UI.h"
#include "ui/UIFillButton.h"
#include "ui/UIWindowNotice.h"

using engine::Vector2;
using engine::Vector3;

UIWindowControl::Hooks& UIWindowControl::GetHooks() {
    static Hooks hooks;
    return hooks;
}

void UIWindowControl::ResetHooks() { GetHooks() = Hooks{}; }

void UIWindowControl::SetEnable(bool value) {
    UIWindowControl* self = This.get();
    if (!self || self->enabled_ == value) return;
    self->enabled_ = value;
    if (!value) {
        self->pressShoot_ = false;
        self->keyShoot_ = false;
        if (self->Joystick) self->Joystick->ResetMoveTouch();
    }
    self->EnableBtns(value);
}

void UIWindowControl::EnableBtns(bool enabled) {
    for (UIFillButton* b : {ReloadBtn.get(), DashBtn.get(), GrenadeBtn.get(), SwapBtn.get()}) {
        if (b) b->EnableBtn(enabled);
    }
    if (ShootBtn) ShootBtn->SetInteractable(enabled);
    if (FuncBtn) FuncBtn->SetInteractable(enabled);
}

void UIWindowControl::Show() {
    MainCharInst = dynamic_cast<MainChar*>(CharManager::MainCharInst());
    UIWindow::Show();
    UpdateSPUseItem();
    for (const auto& hint : KeyHints) {
        if (hint) hint->transform()->parent()->gameObject()->SetActive(ShowKeys);
    }
    if (Joystick) Joystick->FixedFunc = [] { return USER::Data().Option.IsFixJoystick; };
    MainCharHooks::Get().RequestReload = [](MainChar&) {
        if (This) This->Reload(false);
    };
}

void UIWindowControl::OnDisabled() {
    UIWindow::OnDisabled();
    if (Joystick) Joystick->ResetMoveTouch();
}

void UIWindowControl::OnShoot(bool pressed) { pressShoot_ = pressed; }

void UIWindowControl::Update() {
    if (!enabled_) return;
    ReadKeys();
    UpdateMove();
    UpdateShoot();
    UpdateAmmo();
    UpdateFunc();
}

void UIWindowControl::ReadKeys() {
    using engine::Input;
    using engine::KeyCode;
    // the fire key holds the button like a finger; it never lifts a finger's press
    if (Input::GetKeyDown(KeyCode::Space)) {
        keyShoot_ = true;
        OnShoot(true);
    } else if (keyShoot_ && !Input::GetKey(KeyCode::Space)) {
        keyShoot_ = false;
        OnShoot(false);
    }
    if (Input::GetKeyDown(KeyCode::R)) OnReload();
    if (Input::GetKeyDown(KeyCode::Q)) OnSwapWeapon();
    if (Input::GetKeyDown(KeyCode::G)) OnGrenade();
    if (Input::GetKeyDown(KeyCode::LeftShift)) OnDash();
    if (Input::GetKeyDown(KeyCode::E)) OnFunc();
    if (Input::GetKeyDown(KeyCode::Alpha1)) OnSPUseItem(0);
    if (Input::GetKeyDown(KeyCode::Alpha2)) OnSPUseItem(1);
}

void UIWindowControl::UpdateMove() {
    MainChar* main = MainCharInst.get();
    if (!main || !main->IsUpdate) return;
    Vector2 dir;
    if (Joystick && Joystick->movePower > 0.0f) dir = Joystick->moveDirection.normalized();
    if (dir != Vector2()) {
        main->Move(dir, false);
    } else if (main->IsMoving) {
        main->StopMove();
    }
    FindTarget(*main);
}

void UIWindowControl::FindTarget(MainChar& main) {
    const float now = engine::Time::time();
    if (!(now - FindTargetTime > kFindTargetPeriod)) return;
    FindTargetTime = now;
    CharManager* registry = CharManager::Inst();
    if (!registry) return;
    const Vector3 centre = main.transform()->position();
    const auto nearest = [&centre](const auto& found) -> BaseObject* {
        BaseObject* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (auto* c : found) {
            const float d = Vector3::Distance(centre, c->transform()->position());
            if (d < bestDistance) {  // equal distances keep the registry's order
                bestDistance = d;
                best = c;
            }
        }
        return best;
    };
    BaseObject* target = nearest(registry->Find<EnemyChar>(centre, main.SearchRadius(), true));
    main.SetTarget(target);
}

void UIWindowControl::UpdateShoot() {
    MainChar* main = MainCharInst.get();
    if (!pressShoot_ || IsReload || !main) {
        ShootStart = true;
        return;
    }
    if (!main->Atk(false) && ShootStart && !main->IsRemainAmmo()) {
        PlayAt("FIRE_FAIL_SOUND");
        Toast(STRING::Get("txt_not_enough_ammo"));
    }
    ShootStart = false;
}

void UIWindowControl::UpdateAmmo() {
    const MainChar* main = MainCharInst.get();
    if (!main) return;
    if (AmmoCount) AmmoCount->SetText(std::to_string(main->GetCurMagAmmo()));
    if (AmmoTotal) {
        if (main->CurWeaponType == eItemType::SubWeapon) {
            AmmoTotal->gameObject()->SetActive(false);
        } else if (main->CurWeaponType == eItemType::Weapon) {
            AmmoTotal->gameObject()->SetActive(true);
            AmmoTotal->SetText(std::to_string(main->CurAmmo()));
        }
    }
    if (GrenadeCount) GrenadeCount->SetText(engine::Format("{0}/{1}", main->CurGrenade(), main->MaxGrenade()));
}

void UIWindowControl::UpdateFunc() {
    const Hooks& hooks = GetHooks();
    const bool popup = hooks.IsItemBoxPopupUp && hooks.IsItemBoxPopupUp();
    const bool box = hooks.IsSupplyBoxInReach && hooks.IsSupplyBoxInReach();
    const bool shoot = pressShoot_ || (!popup && !box);
    if (CompShoot && CompShoot->gameObject()->activeSelf() != shoot) CompShoot->gameObject()->SetActive(shoot);
    if (CompFunc && CompFunc->gameObject()->activeSelf() == shoot) CompFunc->gameObject()->SetActive(!shoot);
}

void UIWindowControl::OnReload() {
    MainChar* main = MainCharInst.get();
    if (!main) return;
    if (ReloadBtn && ReloadBtn->IsFilling()) {
        CoolTimeToast(*ReloadBtn);
        return;
    }
    if (main->CurWeaponType == eItemType::Weapon && main->CurAmmo() <= 0) {
        FailNotice("txt_not_enough_ammo");
        return;
    }
    if (main->GetCurMagAmmo() >= main->GetMaxMagAmmo()) return;
    IsReload = true;
    const float t = main->GetReloadTime();
    main->Reload(t);
    engine::Ref<MainChar> who = main;
    auto done = [this, who] {
        IsReload = false;
        if (who) who->EndReload();
    };
    if (ReloadBtn) {
        ReloadBtn->StartFill(t, done);
    } else {
        done();
    }
}

void UIWindowControl::Reload(bool force) {
    if (force && ReloadBtn) ReloadBtn->ResetFill();
    OnReload();
}

void UIWindowControl::StopReload() {
    IsReload = false;
    if (ReloadBtn) ReloadBtn->ResetFill();
}

void UIWindowControl::OnSwapWeapon() {
    MainChar* main = MainCharInst.get();
    if (!main || (SwapBtn && SwapBtn->IsFilling())) return;
    StopReload();
    main->SwapWeapon();
    if (SwapBtn) SwapBtn->StartFill(kSwapCoolTime, nullptr);
    PlayAt("CHANGE_WEAPON_SOUND");
    const bool melee = main->IsMeleeInHand();
    if (ReloadBtn) ReloadBtn->EnableBtn(!melee);
    if (AmmoCount) AmmoCount->gameObject()->SetActive(!melee);
    if (!melee && main->NeedReload()) OnReload();
}

void UIWindowControl::OnGrenade() {
    MainChar* main = MainCharInst.get();
    if (!main) return;
    if (GrenadeBtn && GrenadeBtn->IsFilling()) {
        CoolTimeToast(*GrenadeBtn);
        return;
    }
    if (main->CurGrenade() <= 0) {
        FailNotice("txt_not_enough_grenade");
        return;
    }
    const float rate = main->GrenadeFireData.FireRate();
    main->PlayAtkAnim(rate, eAnimClipType::Throw);
    if (GrenadeBtn) GrenadeBtn->StartFill(rate, nullptr);
}

void UIWindowControl::OnDash() {
    if (DashBtn && DashBtn->IsFilling()) {
        CoolTimeToast(*DashBtn);
        return;
    }
    MainChar* main = MainCharInst.get();
    if (!main) return;
    Vector2 dir = main->LastMoveDir;
    if (dir.sqrMagnitude() < 1e-10f) {
        const Vector3 atk = main->GetAtkDir();
        dir = Vector2(atk.x, atk.y);
    }
    dir = dir.normalized();
    main->MoveDash(Vector3(dir.x, dir.y, 0.0f));
    PlayAt("EVADE_SOUND");
    if (DashBtn) {
        DashBtn->StartFill(kDashCoolTime, [] {
            Play("COOLTIME_END_SOUND");
        });
    }
}

void UIWindowControl::OnFunc() {
    const Hooks& hooks = GetHooks();
    MainChar* main = MainCharInst.get();
    if (hooks.IsItemBoxPopupUp && hooks.IsItemBoxPopupUp()) {
        if (main && hooks.ItemBoxHoldsWeapon && hooks.ItemBoxHoldsWeapon() && IsReload &&
            main->CurWeaponType == eItemType::Weapon) {
            StopReload();
            main->StopReload();
        }
        if (hooks.ItemBoxTakeItem) hooks.ItemBoxTakeItem();
        return;
    }
    if (hooks.IsSupplyBoxInReach && hooks.IsSupplyBoxInReach() && hooks.OpenSupplyBox) hooks.OpenSupplyBox();
}

bool UIWindowControl::AddSPUseItem(const std::string& itemID) {
    if (static_cast<int>(SPUseItemDatas.size()) >= kSPUseSlots) return false;
    const ItemInfo* item = ITEM_INFO::Get(itemID);
    if (!item) return false;
    SPUseItemDatas.push_back(item);
    UpdateSPUseItem();
    return true;
}

void UIWindowControl::OnSPUseItem(int index) {
    if (index < 0 || index >= static_cast<int>(SPUseItemDatas.size())) return;
    const Hooks& hooks = GetHooks();
    const ItemInfo* item = SPUseItemDatas[static_cast<std::size_t>(index)];
    if (!hooks.UseSPItem || !hooks.UseSPItem(*item)) {
        Play("BT_FAIL_SOUND");
        return;
    }
    SPUseItemDatas.erase(SPUseItemDatas.begin() + index);
    UpdateSPUseItem();
}

void UIWindowControl::UpdateSPUseItem() {
    // the quick slots themselves (UIItemSPUse) belong to the HUD pieces; the list is the state
}

void UIWindowControl::CoolTimeToast(const UIFillButton& button) const {
    const float remain = button.RemainTime();
    Toast(STRING::GetFormat("txt_control_colltime", engine::Format(remain >= 1.0f ? "{0:F0}" : "{0:F1}", remain)));
    Play("COOLTIME_SOUND");
}

void UIWindowControl::FailNotice(const std::string& text) {
    if (!text.empty()) Toast(STRING::Get(text));
    Play("BT_FAIL_SOUND");
}

void UIWindowControl::Toast(const std::string& text) {
    if (const auto& hook = GetHooks().Toast) {
        hook(text);
    } else {
        NOTICE::Show(text);
    }
}

void UIWindowControl::Play(const std::string& sound) {
    if (const auto& hook = GetHooks().Sound) {
        hook(sound);
    } else if (SoundManager* s = SoundManager::Inst()) {
        s->PlaySound(sound);
    }
}

void UIWindowControl::PlayAt(const std::string& sound) const {
    const MainChar* main = MainCharInst.get();
    if (const auto& hook = GetHooks().Sound) {
        hook(sound);
    } else if (SoundManager* s = SoundManager::Inst(); s && main) {
        s->PlaySound(sound, main->Center(), 1.0f);
    }
}

namespace {

const engine::Color kKeyHint{0.96f, 0.95f, 0.91f, 0.9f};
const engine::Color kFillShade{0.06f, 0.07f, 0.12f, 0.55f};

engine::Image* HudImage(engine::RectTransform* rect, const char* sprite) {
    engine::Image* image = UIBuilder::AddTableImage(rect, sprite, engine::Color::white(), false);
    image->SetRaycastTarget(false);
    return image;
}

// a small key name in the button's upper-left corner, for the desktop form
engine::Label* KeyHint(engine::GameObject& button, const char* key, std::vector<engine::Ref<engine::Label>>& hints) {
    engine::RectTransform* rect = UIBuilder::Rect(button, "Key", {0.0f, 1.0f}, {64.0f, 26.0f}, {8.0f, -2.0f});
    UIBuilder::AddImage(rect, UIArt::Panel, {0.06f, 0.07f, 0.12f, 0.8f}, true)->SetRaycastTarget(false);
    engine::RectTransform* text = UIBuilder::Fill(*rect->gameObject(), "Text");
    engine::Label* label = UIBuilder::AddLabel(text, 16, kKeyHint, engine::TextAnchor::MiddleCenter);
    label->SetText(key);
    hints.emplace_back(label);
    return label;
}

// A round battle button with its picture and cool-down shade, placed from the bottom-right.
UIFillButton* FillButton(engine::GameObject& root, const char* name, const char* sprite, engine::Vector2 offset, float size,
                         const char* key, std::vector<engine::Ref<engine::Label>>& hints) {
    engine::RectTransform* rect = UIBuilder::Rect(root, name, {1.0f, 0.0f}, {size, size}, offset);
    rect->SetPivot({0.5f, 0.5f});
    engine::Image* face = UIBuilder::AddTableImage(rect, sprite, engine::Color::white(), false);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* shade = UIBuilder::Fill(*rect->gameObject(), "Fill");
    engine::Image* fill = UIBuilder::AddTableImage(shade, sprite, kFillShade, false);
    fill->SetRaycastTarget(false);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    fill->SetFillOrigin(1);
    fill->SetFillAmount(1.0f);
    auto* fillButton = rect->gameObject()->AddComponent<UIFillButton>();
    fillButton->Btn = button;
    fillButton->ImgFill = fill;
    fillButton->ActiveFill = false;
    fillButton->TargetGraphics.push_back({face});
    KeyHint(*rect->gameObject(), key, hints);
    return fillButton;
}

engine::Label* Count(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset, int size) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, {120.0f, 36.0f}, offset);
    engine::Label* label = UIBuilder::AddLabel(rect, size, engine::Color::white(), engine::TextAnchor::MiddleCenter);
    return label;
}

void BuildJoystick(engine::GameObject& root, UIWindowControl& window) {
    engine::RectTransform* node = UIBuilder::Fill(root, "Joystick");
    node->gameObject()->SetActive(false);
    auto* stick = node->gameObject()->AddComponent<MobileJoystick_UI>();
    MobileJoystick_UI::JoystickButton& b = stick->moveTouch;
    engine::RectTransform* base = UIBuilder::Rect(*node->gameObject(), "Base", {0.0f, 0.0f}, {220.0f, 220.0f}, {210.0f, 200.0f});
    base->SetPivot({0.5f, 0.5f});
    b.backgroundCircle = HudImage(base, "HUD_JOYSTICK_BASE");
    const struct {
        const char* name;
        engine::Vector2 at;
        engine::Vector3 flip;
    } quads[] = {{"TL", {-58, 58}, {1, 1, 1}}, {"TR", {58, 58}, {-1, 1, 1}}, {"BL", {-58, -58}, {1, -1, 1}}, {"BR", {58, -58}, {-1, -1, 1}}};
    engine::Ref<engine::Image>* slots[] = {&b.TL, &b.TR, &b.BL, &b.BR};
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* q = UIBuilder::Rect(*base->gameObject(), quads[i].name, {0.5f, 0.5f}, {96.0f, 96.0f}, quads[i].at);
        q->transform()->SetLocalScale(quads[i].flip);
        *slots[i] = HudImage(q, "HUD_JOYSTICK_ARROW");
    }
    engine::RectTransform* knob = UIBuilder::Rect(*base->gameObject(), "Knob", {0.5f, 0.5f}, {100.0f, 100.0f});
    b.mainButton = HudImage(knob, "HUD_JOYSTICK_KNOB");
    b.mainButton->transform()->SetLocalPosition({0.0f, -2.0f, 0.0f});
    engine::RectTransform* area = UIBuilder::Rect(*node->gameObject(), "TouchRect", {0.0f, 0.0f}, {640.0f, 720.0f});
    area->SetPivot({0.0f, 0.0f});
    b.touchRect = area;
    node->gameObject()->SetActive(true);
    window.Joystick = stick;
}

}  // namespace

void UIWindowControl::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowControl", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowControl>();
        BuildJoystick(root, *window);
        std::vector<engine::Ref<engine::Label>>& hints = window->KeyHints;
        // the shoot group and the use group share the big button's place
        engine::RectTransform* shoot = UIBuilder::Rect(root, "CompShoot", {1.0f, 0.0f}, {180.0f, 180.0f}, {-170.0f, 170.0f});
        shoot->SetPivot({0.5f, 0.5f});
        engine::Image* fire = UIBuilder::AddTableImage(shoot, "HUD_BUTTON_FIRE", engine::Color::white(), false);
        (void)fire;
        window->CompShoot = shoot;
        window->ShootBtn = shoot->gameObject()->AddComponent<engine::Button>();
        UIWindowControl* self = window;
        auto* trigger = shoot->gameObject()->AddComponent<engine::EventTrigger>();
        trigger->Add(engine::EventTriggerType::PointerDown, [self](const engine::PointerEventData&) { self->OnShoot(true); });
        trigger->Add(engine::EventTriggerType::PointerUp, [self](const engine::PointerEventData&) { self->OnShoot(false); });
        KeyHint(*shoot->gameObject(), "SPACE", hints);
        window->AmmoCount = Count(*shoot->gameObject(), "AmmoCount", {0.5f, 0.0f}, {0.0f, 44.0f}, 30);
        window->AmmoTotal = Count(*shoot->gameObject(), "AmmoTotal", {0.5f, 0.0f}, {0.0f, 14.0f}, 18);
        engine::RectTransform* func = UIBuilder::Rect(root, "CompFunc", {1.0f, 0.0f}, {180.0f, 180.0f}, {-170.0f, 170.0f});
        func->SetPivot({0.5f, 0.5f});
        UIBuilder::AddTableImage(func, "HUD_BUTTON_USE", engine::Color::white(), false);
        window->CompFunc = func;
        window->FuncBtn = func->gameObject()->AddComponent<engine::Button>();
        window->FuncBtn->SetOnClick([self] { self->OnFunc(); });
        KeyHint(*func->gameObject(), "E", hints);
        func->gameObject()->SetActive(false);

        window->ReloadBtn = FillButton(root, "Reload", "HUD_BUTTON_RELOAD", {-350.0f, 96.0f}, 104.0f, "R", hints);
        window->GrenadeBtn = FillButton(root, "Grenade", "HUD_BUTTON_GRENADE", {-345.0f, 250.0f}, 104.0f, "G", hints);
        window->DashBtn = FillButton(root, "Dash", "HUD_BUTTON_DASH", {-225.0f, 365.0f}, 104.0f, "SHIFT", hints);
        window->SwapBtn = FillButton(root, "Swap", "HUD_BUTTON_SWAP", {-80.0f, 365.0f}, 96.0f, "Q", hints);
        window->ReloadBtn->Btn->SetOnClick([self] { self->OnReload(); });
        window->GrenadeBtn->Btn->SetOnClick([self] { self->OnGrenade(); });
        window->DashBtn->Btn->SetOnClick([self] { self->OnDash(); });
        window->SwapBtn->Btn->SetOnClick([self] { self->OnSwapWeapon(); });
        window->GrenadeCount = Count(*window->GrenadeBtn->gameObject(), "Count", {0.5f, 0.0f}, {0.0f, 6.0f}, 20);
        root.SetActive(false);
    });
}

/*
 * Turns touches and keys into the player character's actions and keeps the buttons, counters and
 * icons of the play screen in step. Show binds the current character and its skills; from then on
 * Update, while enabled, reads the keys first, then handles movement and target, fire and the
 * counters, so that a key press acts in its own frame. The keys call On... handlers that check for
 * a cooldown or missing supplies, act, and start the button's fill. That fill is the cooldown: an
 * action counts as ready when its button is not filling. Level-ups, job choices and picked-up
 * items arrive through hooks set in OnAwake.
 */
#include "ui/UIWindowControl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "characters/BoxChar.h"
#include "characters/CharManager.h"
#include "core/STRING.h"
#include "characters/EnemyChar.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "characters/ObjectChar.h"
#include "data/ITEM_INFO.h"
#include "data/SKILL_INFO.h"
#include "data/records/ItemInfo.h"
#include "data/WEAPON_INFO.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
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
#include "ui/UIItemCharStat.h"
#include "ui/UIItemSPUse.h"
#include "ui/UIPopupItemBox.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowNotice.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"

using engine::Vector2;
using engine::Vector3;

// The function's static is built on first use, so hooks can be set before a window exists. They
// are shared and outlive the window until ResetHooks puts the defaults back.
UIWindowControl::Hooks& UIWindowControl::GetHooks() {
    static Hooks hooks;
    return hooks;
}

void UIWindowControl::ResetHooks() { GetHooks() = Hooks{}; }

// Acts on the current window, and does nothing without one or when the state stays the same.
// Disabling also drops the held fire and the stick's touch: Update stops running, so a key
// released meanwhile would go unseen and the character would fire again on enabling.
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
    for (UIFillButton* b : {ReloadBtn.get(), DashBtn.get(), GrenadeBtn.get(), SwapBtn.get(), SkillBtn.get(), JobSkillBtn.get()}) {
        if (b) b->EnableBtn(enabled);
    }
    if (ShootBtn) ShootBtn->SetInteractable(enabled);
    if (FuncBtn) FuncBtn->SetInteractable(enabled);
}

void UIWindowControl::OnAwake() {
    SingletoneWindow::OnAwake();
    // the run's level-up slides the badge in; a job choice changes its face and the job skill
    PlayDataHooks::LevelUp.Add(this, [this](int, int) {
        UpdateJob();
        OpenCharStatUp(true);
    });
    PlayDataHooks::JobUpgraded.Add(this, [this](const std::string&) { UpdateJob(); });
    // The Ref keeps both functions harmless after the window is destroyed: opening does nothing
    // and adding an item answers false.
    UIItemCharStat::OpenCharStatUp = [self = engine::Ref<UIWindowControl>(this)](bool open) {
        if (self) self->OpenCharStatUp(open);
    };
    // a special-use item picked up from its box goes into a quick slot
    UIPopupItemBoxHooks::AddSPUseItem = [self = engine::Ref<UIWindowControl>(this)](const std::string& itemID) {
        return self && self->AddSPUseItem(itemID);
    };
}

void UIWindowControl::OnDestroy() {
    // The handlers and the slide's callback capture this, so they must be gone before the window
    // is.
    PlayDataHooks::RemoveOwner(this);
    slide_.Kill();
    blink_.Kill();
}

void UIWindowControl::Show() {
    // Comes before the updates below, which read the skills from it. If the main character is
    // missing or of another type this is null, and the handlers that need a character do nothing.
    MainCharInst = dynamic_cast<MainChar*>(CharManager::MainCharInst());
    UIWindow::Show();
    UpdateSkill();
    UpdateJob();
    UpdateSPUseItem();
    for (const auto& hint : KeyHints) {
        if (hint) hint->transform()->parent()->gameObject()->SetActive(ShowKeys);
    }
    // The option is read at each call, so a change to it applies without showing the window again.
    if (Joystick) Joystick->FixedFunc = [] { return USER::Data().Option.IsFixJoystick; };
    MainCharHooks::Get().RequestReload = [](MainChar&) {
        // Looks up This at the time of the request, so it reaches whichever window is current
        // then, or none.
        if (This) This->Reload(false);
    };
}

void UIWindowControl::OnDisabled() {
    UIWindow::OnDisabled();
    // A touch held while the window is hidden must not go on steering when it comes back.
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
    UpdateSkillCount();
    UpdateJobSkillCount();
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
    if (Input::GetKeyDown(KeyCode::F)) OnSKill();
    if (Input::GetKeyDown(KeyCode::C)) OnJobSkill();
    // IsOpenCharStatUp is set when the slide starts, so Tab works before the badge has arrived.
    if (Input::GetKeyDown(KeyCode::Tab) && IsOpenCharStatUp) OnLevelUp();
    if (Input::GetKeyDown(KeyCode::Alpha1)) OnSPUseItem(0);
    if (Input::GetKeyDown(KeyCode::Alpha2)) OnSPUseItem(1);
}

void UIWindowControl::UpdateMove() {
    MainChar* main = MainCharInst.get();
    if (!main || !main->IsUpdate) return;
    Vector2 dir;
    // Normalized, so how far the stick is pushed does not reach Move, only where it points. A
    // stick at rest leaves dir at zero, which stops a character that is still moving.
    if (Joystick && Joystick->movePower > 0.0f) dir = Joystick->moveDirection.normalized();
    if (dir != Vector2()) {
        main->Move(dir, false);
    } else if (main->IsMoving) {
        main->StopMove();
    }
    FindTarget(*main);
}

// Picks the nearest target within the search radius, at most once per kFindTargetPeriod. Between
// searches the last target stays, even when another enemy has come closer.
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
    // enemies first; a destructible object only when no enemy is near
    BaseObject* target = nearest(registry->Find<EnemyChar>(centre, main.SearchRadius(), true));
    if (!target) target = nearest(registry->Find<ObjectChar>(centre, main.SearchRadius(), true));
    // With nothing near this passes null, which drops the previous target.
    main.SetTarget(target);
}

// Calls Atk on each frame while fire is held. ShootStart is true only for the first of them, so an
// empty gun sounds and toasts once per press and not on every frame. Letting go or reloading sets
// it again, so a press held through a reload counts as a new one.
void UIWindowControl::UpdateShoot() {
    MainChar* main = MainCharInst.get();
    if (!pressShoot_ || IsReload || !main) {
        ShootStart = true;
        return;
    }
    // A failed Atk is not enough for the notice; IsRemainAmmo must also report that nothing is
    // left. Atk is asked first, so a shot that spends the last round raises no notice.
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
    // A weapon type other than these two leaves the total as it was.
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

// Shows either the shoot or the function control, never both by its own doing. Held fire wins:
// with a box in reach and fire held the shoot control stays, and the function control takes its
// place once fire is released.
void UIWindowControl::UpdateFunc() {
    const bool popup = UIPopupItemBox::IsValid();
    const bool box = BoxChar::Valid();
    const bool shoot = pressShoot_ || (!popup && !box);
    // The state is compared first, as this runs every frame and SetActive is wanted only on a
    // change.
    if (CompShoot && CompShoot->gameObject()->activeSelf() != shoot) CompShoot->gameObject()->SetActive(shoot);
    if (CompFunc && CompFunc->gameObject()->activeSelf() == shoot) CompFunc->gameObject()->SetActive(!shoot);
}

// Starts a reload unless one is filling, a Weapon has no ammunition left, or the magazine is full;
// the last case returns silently. IsReload goes up here and blocks UpdateShoot until the fill
// completes, when done lowers it and lets the character finish. Without a button there is nothing
// to wait for, and done runs at once.
void UIWindowControl::OnReload() {
    MainChar* main = MainCharInst.get();
    if (!main) return;
    if (ReloadBtn && ReloadBtn->IsFilling()) {
        CoolTimeToast(*ReloadBtn);
        return;
    }
    // Only the Weapon type is checked; a SubWeapon reloads whatever CurAmmo says.
    if (main->CurWeaponType == eItemType::Weapon && main->CurAmmo() <= 0) {
        FailNotice("txt_not_enough_ammo");
        return;
    }
    if (main->GetCurMagAmmo() >= main->GetMaxMagAmmo()) return;
    IsReload = true;
    const float t = main->GetReloadTime();
    main->Reload(t);
    // The character may be destroyed during the fill; the Ref then reads as none and only the flag
    // is lowered.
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
    // A fill still running would make OnReload answer with the cooldown toast, so force clears it
    // first.
    if (force && ReloadBtn) ReloadBtn->ResetFill();
    OnReload();
}

// Ends the reload on the window's side only, flag and fill; OnFunc stops the character's own
// reload as well.
void UIWindowControl::StopReload() {
    IsReload = false;
    if (ReloadBtn) ReloadBtn->ResetFill();
}

void UIWindowControl::OnSwapWeapon() {
    MainChar* main = MainCharInst.get();
    if (!main || (SwapBtn && SwapBtn->IsFilling())) return;
    // Comes before the swap so that the old weapon's fill does not carry over to the new one. The
    // OnReload below also relies on it, since it refuses while the button is filling.
    StopReload();
    main->SwapWeapon();
    if (SwapBtn) SwapBtn->StartFill(kSwapCoolTime, nullptr);
    PlayAt("CHANGE_WEAPON_SOUND");
    // Read after the swap, so it describes the weapon now in hand: melee has no use for the reload
    // button or the magazine count.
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
    // One value serves as the length of the throw and as the cooldown, so the two end together.
    // The grenade count is not lowered here.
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
    // Without a last move direction the dash goes where the character aims. The small limit also
    // catches vectors too short to give a usable direction.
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

// An item popup comes first and ends the call, so one press never both takes an item and uses a
// box.
void UIWindowControl::OnFunc() {
    MainChar* main = MainCharInst.get();
    if (UIPopupItemBox* popup = UIPopupItemBox::Inst()) {
        const bool weapon = popup->ItemData && popup->ItemData->ItemType == eItemType::Weapon;
        // a new gun taken mid-reload: the old gun's reload ends on both sides
        if (main && weapon && IsReload && main->CurWeaponType == eItemType::Weapon) {
            StopReload();
            main->StopReload();
        }
        popup->OnGetItem();
        return;
    }
    if (BoxChar::Dialog* dialog = BoxChar::Valid() ? BoxChar::CurDialog() : nullptr) dialog->Use();
}

// Answers false, with nothing changed, when the slots are full or the id is unknown.
bool UIWindowControl::AddSPUseItem(const std::string& itemID) {
    if (static_cast<int>(SPUseItemDatas.size()) >= kSPUseSlots) return false;
    const ItemInfo* item = ITEM_INFO::Get(itemID);
    if (!item) return false;
    SPUseItemDatas.push_back(item);
    UpdateSPUseItem();
    return true;
}

void UIWindowControl::OnSPUseItem(int index) {
    // a slot without an item holds a stale row: it does nothing, like one outside the list
    if (index < 0 || index >= static_cast<int>(SPUseItems.size()) || index >= static_cast<int>(SPUseItemDatas.size())) return;
    UIItemSPUse* slot = SPUseItems[static_cast<std::size_t>(index)].get();
    if (!slot || !slot->OnUse()) {
        Play("BT_FAIL_SOUND");
        return;
    }
    // Items and slots pair up by index, so erasing moves the later ones down: with two held, using
    // slot 0 brings the second item into slot 0, and the update hides slot 1.
    SPUseItemDatas.erase(SPUseItemDatas.begin() + index);
    UpdateSPUseItem();
}

void UIWindowControl::UpdateSPUseItem() {
    for (std::size_t i = 0; i < SPUseItems.size(); ++i) {
        UIItemSPUse* slot = SPUseItems[i].get();
        if (!slot) continue;
        const bool held = i < SPUseItemDatas.size();
        slot->gameObject()->SetActive(held);
        if (held) slot->Set(SPUseItemDatas[i]);
    }
}

// ---- skills ----

int UIWindowControl::HealUsesLeft(const SkillInfo& skill) {
    const PlayData* run = PlayData::Inst();
    // Outside a run nothing counts as used and the full allowance is left. With 2 allowed, 1 used
    // leaves 1, and 3 used still gives 0.
    const int used = run ? run->GetHealCount(skill.SkillID()) : 0;
    return std::max(0, kHealUsesPerStage - used);
}

namespace {

// a heal skill's counter, "left/2"
void ShowHealCount(engine::Label* counter, const SkillInfo* skill) {
    // UpdateSkill and UpdateJob activate the counter only for a heal skill, so this check also
    // keeps the calls made each frame from writing a count for other skills.
    if (!counter || !skill || !counter->gameObject()->activeInHierarchy()) return;
    counter->SetText(engine::Format("{0}/{1}", UIWindowControl::HealUsesLeft(*skill), UIWindowControl::kHealUsesPerStage));
}

void ShowSkillIcon(engine::Image* icon, const SkillInfo& skill) { UIBuilder::ShowSprite(icon, skill.Icon(), false); }

}  // namespace

void UIWindowControl::UpdateSkillCount() { ShowHealCount(SkillCount.get(), SkillData); }

void UIWindowControl::UpdateJobSkillCount() { ShowHealCount(JobSkillCount.get(), JobSkillData); }

void UIWindowControl::UpdateSkill() {
    // Hidden first, so that changing from a heal skill to another one, or to none, leaves no old
    // count on screen.
    if (SkillCount) SkillCount->gameObject()->SetActive(false);
    const MainChar* main = MainCharInst.get();
    SkillData = main ? main->SkillData : nullptr;
    if (!SkillData) return;
    ShowSkillIcon(SkillIcon.get(), *SkillData);
    if (SKILL_INFO::IsHeal(*SkillData) && SkillCount) {
        SkillCount->gameObject()->SetActive(true);
        UpdateSkillCount();
    }
}

void UIWindowControl::UpdateJob() {
    const PlayData* run = PlayData::Inst();
    const bool job = run && run->IsJobUpgrade();
    // The badge's face is settled before the skill is looked at, so a job without a skill still
    // changes it.
    if (LevelUp) LevelUp->gameObject()->SetActive(!job);
    if (JobUpgrade) JobUpgrade->gameObject()->SetActive(job);
    if (JobSkillBtn) JobSkillBtn->gameObject()->SetActive(false);
    if (JobSkillCount) JobSkillCount->gameObject()->SetActive(false);
    const MainChar* main = MainCharInst.get();
    const SkillInfo* skill = main ? main->JobSkillData : nullptr;
    if (!skill) return;
    if (JobSkillBtn) JobSkillBtn->gameObject()->SetActive(true);
    ShowSkillIcon(JobSkillIcon.get(), *skill);
    JobSkillData = skill;
    if (SKILL_INFO::IsHeal(*skill) && JobSkillCount) {
        JobSkillCount->gameObject()->SetActive(true);
        UpdateJobSkillCount();
    }
}

void UIWindowControl::OnSKill() { UseSkill(SkillBtn.get(), SkillData); }

void UIWindowControl::OnJobSkill() { UseSkill(JobSkillBtn.get(), JobSkillData); }

// Serves both skill buttons. The cooldown starts only after the PlaySkill hook answers true, so an
// unset hook or a skill that did not play costs the player no waiting time.
void UIWindowControl::UseSkill(UIFillButton* button, const SkillInfo* skill) {
    if (button && button->IsFilling()) {
        CoolTimeToast(*button);
        return;
    }
    MainChar* main = MainCharInst.get();
    if (!skill || !main) return;
    if (SKILL_INFO::IsHeal(*skill) && HealUsesLeft(*skill) <= 0) {
        FailNotice("txt_fail_jobskill_heal");
        return;
    }
    const auto& play = GetHooks().PlaySkill;
    if (!play || !play(*main, skill->SkillID())) return;
    if (button) {
        button->StartFill(skill->CoolTime, [] {
            Play("COOLTIME_END_SOUND");
        });
    }
}

// ---- the level-up badge ----

void UIWindowControl::OpenCharStatUp(bool open) {
    if (!CharStatUp) return;
    // Opening an open badge only starts its blink again; closing a closed one does nothing.
    if (open == IsOpenCharStatUp) {
        if (open) PlayCharStatUpAlpha();
        return;
    }
    IsOpenCharStatUp = open;
    // A slide still under way would pull the badge against the new one. Each direction then starts
    // from its own end point, so a badge caught halfway jumps there first.
    slide_.Kill();
    engine::Transform* badge = CharStatUp->transform();
    if (open) {
        badge->SetLocalPosition({0.0f, kBadgeAwayY, 0.0f});
        slide_ = engine::Tweens::LocalMove(badge, {0.0f, kBadgeInY, 0.0f}, kBadgeSlideTime).SetEase(engine::Ease::InSine);
        slide_.OnComplete([this] {
            // Set on arrival and not at the start, unlike IsOpenCharStatUp; the first blink waits
            // for it too.
            IsCompleteOpenCharStatUp = true;
            PlayCharStatUpAlpha();
        });
    } else {
        IsCompleteOpenCharStatUp = false;
        blink_.Kill();
        // A blink cut off midway would leave the badge half faded.
        if (CharStatUpGroup) CharStatUpGroup->SetAlpha(1.0f);
        badge->SetLocalPosition({0.0f, kBadgeInY, 0.0f});
        slide_ = engine::Tweens::LocalMove(badge, {0.0f, kBadgeAwayY, 0.0f}, kBadgeSlideTime).SetEase(engine::Ease::OutSine);
    }
}

void UIWindowControl::PlayCharStatUpAlpha() {
    engine::CanvasGroup* group = CharStatUpGroup.get();
    if (!group) return;
    blink_.Kill();
    group->SetAlpha(1.0f);
    // ten half-swings between 1 and 0.5, back and forth, ending where it began
    auto phase = std::make_shared<float>(0.0f);
    // The getter and setter share the phase through the pointer, which keeps it alive after this
    // method returns.
    blink_ = engine::Tweens::Float(
                 group, [phase] { return *phase; },
                 [phase, group](float p) {
                     *phase = p;
                     // Folds the steadily rising phase into a back-and-forth swing. With
                     // kBlinkAlpha at 0.5, p = 1 gives alpha 0.5, p = 1.5 gives swing 1.5, toward
                     // 0.5 and alpha 0.75, and p = 2 is back at 1. An even number of loops is what
                     // makes it end at full alpha.
                     const float swing = p - 2.0f * std::floor(p / 2.0f);
                     const float toward = swing <= 1.0f ? swing : 2.0f - swing;
                     group->SetAlpha(1.0f - (1.0f - kBlinkAlpha) * toward);
                 },
                 static_cast<float>(kBlinkLoops), kBlinkTime * static_cast<float>(kBlinkLoops))
                 .SetEase(engine::Ease::Linear);
}

void UIWindowControl::OnLevelUp() { UIWindowManager::Show("UIWindowCharStatUp"); }

void UIWindowControl::CoolTimeToast(const UIFillButton& button) const {
    const float remain = button.RemainTime();
    // Whole seconds from 1 s up, one decimal below that: 3.2 reads 3 and 0.4 reads 0.4.
    Toast(STRING::GetFormat("txt_control_colltime", engine::Format(remain >= 1.0f ? "{0:F0}" : "{0:F1}", remain)));
    Play("COOLTIME_SOUND");
}

void UIWindowControl::FailNotice(const std::string& text) {
    // The text is a string key, not the wording itself; an empty one leaves just the sound.
    if (!text.empty()) Toast(STRING::Get(text));
    Play("BT_FAIL_SOUND");
}

void UIWindowControl::Toast(const std::string& text) {
    // A set hook replaces the notice, it does not run beside it.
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

// Unlike Play, this places the sound at the character's centre, so without a character nothing
// sounds. A set hook is still called then, and gets the id without a position.
void UIWindowControl::PlayAt(const std::string& sound) const {
    const MainChar* main = MainCharInst.get();
    if (const auto& hook = GetHooks().Sound) {
        hook(sound);
    } else if (SoundManager* s = SoundManager::Inst(); s && main) {
        s->PlaySound(sound, main->Center(), 1.0f);
    }
}

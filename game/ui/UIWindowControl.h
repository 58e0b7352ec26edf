#pragma once
// UIWindowControl: the battle's control surface. Every frame while enabled it drives the
// player character from the joystick and the shoot button, in this order: move (and the
// target search at most ten times a second), shoot, ammunition counts, the use button.
// The reload, swap, grenade, dash, skill and job-skill buttons run their cool-downs through
// UIFillButton and refuse a press while it fills. The keyboard presses the same buttons on a
// desktop. The level-up badge slides in from below the screen when the run levels up.
//
// What a caller may rely on:
// - SetEnable(false) releases the shoot button and the joystick at once; a second call with
//   the same value does nothing. Hiding the window also releases the joystick.
// - Holding shoot with no ammunition at all warns once per press, on the press's first frame.
// - While a reload of this window runs, holding shoot does not attack; the press counts as
//   new when the reload ends.
// - At most two special-use items are held; using one moves the later one up. A quick slot
//   without an item does nothing.
// - A heal skill serves twice per stage: its counter shows the uses left out of 2.

#include <functional>
#include <string>
#include <vector>

#include "core/SingletoneWindow.h"
#include "engine/object/Ref.h"

#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine
class ItemInfo;
class MainChar;
class MobileJoystick_UI;
class SkillInfo;
class UIFillButton;
class UIItemSPUse;

class UIWindowControl : public SingletoneWindow<UIWindowControl> {
public:
    // What the window asks of systems that come with their own issues (the object manager's
    // skills). Unset: a skill is refused.
    struct Hooks {
        // the stage object manager's use of a skill; unset: refused
        std::function<bool(MainChar& owner, const std::string& skillID)> PlaySkill;
        // a toast and a sound of the window; unset: NOTICE::Show and the sound manager
        std::function<void(const std::string& text)> Toast;
        std::function<void(const std::string& sound)> Sound;
    };
    static Hooks& GetHooks();
    static void ResetHooks();

    static constexpr float kFindTargetPeriod = 0.1f;
    static constexpr float kSwapCoolTime = 0.5f;
    static constexpr float kDashCoolTime = 2.0f;
    static constexpr int kSPUseSlots = 2;
    static constexpr int kHealUsesPerStage = 2;
    // the badge's local heights: put away below the screen, and slid in
    static constexpr float kBadgeAwayY = -100.0f;
    static constexpr float kBadgeInY = 150.0f;
    static constexpr float kBadgeSlideTime = 0.3f;
    static constexpr float kBlinkTime = 0.5f;
    static constexpr int kBlinkLoops = 10;
    static constexpr float kBlinkAlpha = 0.5f;

    engine::Ref<engine::RectTransform> CompShoot;
    engine::Ref<engine::RectTransform> CompFunc;
    engine::Ref<engine::Label> AmmoCount;
    engine::Ref<engine::Label> AmmoTotal;
    engine::Ref<engine::Label> GrenadeCount;
    engine::Ref<engine::Label> SkillCount;
    engine::Ref<engine::Label> JobSkillCount;
    std::vector<engine::Ref<UIItemSPUse>> SPUseItems;
    engine::Ref<UIFillButton> ReloadBtn, DashBtn, GrenadeBtn, SwapBtn, SkillBtn, JobSkillBtn;
    engine::Ref<engine::Button> ShootBtn, FuncBtn;
    engine::Ref<engine::Image> SkillIcon, JobSkillIcon;
    engine::Ref<engine::RectTransform> CharStatUp;
    engine::Ref<engine::CanvasGroup> CharStatUpGroup;
    engine::Ref<engine::RectTransform> LevelUp, JobUpgrade;
    engine::Ref<MobileJoystick_UI> Joystick;
    std::vector<engine::Ref<engine::Label>> KeyHints;  // shown only in a windowed desktop run
    engine::Ref<MainChar> MainCharInst;
    const SkillInfo* SkillData = nullptr;
    const SkillInfo* JobSkillData = nullptr;
    bool IsReload = false;
    bool IsOpenCharStatUp = false;
    bool IsCompleteOpenCharStatUp = false;
    float FindTargetTime = 0.0f;
    bool ShootStart = true;
    std::vector<const ItemInfo*> SPUseItemDatas;

    // the keys on the buttons: set by a windowed desktop run
    static inline bool ShowKeys = false;

    // Registers the window's template under "UI/Windows/UIWindowControl".
    static void RegisterTemplate();

    static void SetEnable(bool value);
    bool Enabled() const { return enabled_; }
    bool IsPressShoot() const { return pressShoot_; }
    void EnableBtns(bool enabled);

    void Show() override;
    void OnShoot(bool pressed);
    void OnReload();
    void Reload(bool force);
    void StopReload();
    void OnSwapWeapon();
    void OnGrenade();
    void OnDash();
    void OnSKill();
    void OnJobSkill();
    void OnFunc();
    // the badge's button: the stat-up window
    void OnLevelUp();
    void UpdateSkill();
    void UpdateJob();
    void OpenCharStatUp(bool open);
    // the uses left of a heal skill in this stage, for its counter
    static int HealUsesLeft(const SkillInfo& skill);
    bool AddSPUseItem(const std::string& itemID);
    void OnSPUseItem(int index);
    void FindTarget(MainChar& main);

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnDisabled() override;
    void Update() override;

private:
    void UpdateMove();
    void UpdateShoot();
    void UpdateAmmo();
    void UpdateFunc();
    void UpdateSPUseItem();
    void UpdateSkillCount();
    void UpdateJobSkillCount();
    void UseSkill(UIFillButton* button, const SkillInfo* skill);
    void PlayCharStatUpAlpha();
    void ReadKeys();
    void CoolTimeToast(const UIFillButton& button) const;
    static void FailNotice(const std::string& text);
    static void Toast(const std::string& text);
    static void Play(const std::string& sound);
    void PlayAt(const std::string& sound) const;

    bool enabled_ = false;
    bool pressShoot_ = false;
    bool keyShoot_ = false;  // the fire key holds the shoot button like a finger
    engine::Tween slide_;
    engine::Tween blink_;
};

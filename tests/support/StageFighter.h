#pragma once
// The scripted player of a stage, through the keyboard only (the battle controls read it as a
// desktop player's keys). Called once a frame, it:
// - holds the fire key while a monster is in reach (the controls aim at the nearest one);
// - with the direction keys circles the nearest monster inside its reach, backs away from
//   monsters that come close and keeps off the edges of the walkable rectangle; with no
//   monster close it walks over the food, ammunition or grenade box it needs;
// - dashes away (Left Shift) from a monster at arm's length, throws a grenade (G) into a group
//   or at a boss, uses the character's skill (F) whenever it is ready in a fight;
// - reloads (R) an empty magazine, swaps (Q) to the side arm, whose magazine refills for
//   ever, while the gun has no rounds and back to the gun once it has;
// - at its first death takes the revival for a watched advertisement;
// - at a level-up opens the stat window (Tab), taps the upgrade of health or damage, the
//   lower of the two, while the points pay for it, and closes the window (Escape).
// Before the first stage it taps the weapon card it likes best (ChooseWeapon). It only reads
// the game's objects to decide; everything it does goes through the input layer.

#include <algorithm>
#include <set>

#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "characters/SpawnManager.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/input/Input.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Headless.h"
#include "engine/ui/Button.h"
#include "screens/UIWindowCharStatUp.h"
#include "screens/UIWindowGameOver.h"
#include "screens/UIWindowSelectWeapon.h"
#include "support/ScriptedPlayer.h"
#include "ui/UIFillButton.h"
#include "ui/UIItemCharStat.h"
#include "ui/UIItemSelectWeapon.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowManager.h"
#include "world/DropItemBox.h"
#include "world/PlayData.h"

namespace testing_support {

class StageFighter {
public:
    // The weapon choice, when it shows: a tap on the card of the weapon liked best (the machine
    // gun's long magazine first, then the rifle, the sub-machine gun, the shotgun, the sniper
    // rifle); true once tapped.
    static bool ChooseWeapon() {
        auto* choice = UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowSelectWeapon>() : nullptr;
        if (!choice || !choice->IsShow()) return false;
        static constexpr const char* kLiked[] = {"13001", "11001", "10001", "14001", "12001"};
        for (const char* weapon : kLiked) {
            for (std::size_t i = 0; i < choice->Datas.size() && i < choice->Items.size(); ++i) {
                if (choice->Datas[i] != weapon || !choice->Items[i]) continue;
                TapUI(choice->Items[i].get());
                return true;
            }
        }
        if (choice->Items.empty() || !choice->Items.front()) return false;
        TapUI(choice->Items.front().get());
        return true;
    }

    void Step() {
        ++frame_;
        auto* main = dynamic_cast<MainChar*>(CharManager::MainCharInst());
        UIWindowControl* control = UIWindowManager::Find<UIWindowControl>();
        if (SpendPoints(control) || Revive()) return ReleaseAll();
        if (!main || !main->IsLive() || main->IsSpawning || !control || !control->IsShow()) return ReleaseAll();
        const engine::Vector3 me = main->Trans->position();
        BaseChar* nearest = nullptr;
        float best = 1e9f;
        engine::Vector3 away;  // away from the monsters close by, the closest weighing most
        int close = 0;
        for (BaseChar* c : CharManager::Inst()->All()) {
            if (c == main || !c->IsEnemy() || !c->IsLive() || c->IsSpawning) continue;
            const engine::Vector3 d = me - c->Trans->position();
            const float dist = d.magnitude();
            if (dist < best) {
                best = dist;
                nearest = c;
            }
            if (dist < 3.0f && dist > 1e-3f) {
                away = away + d * (1.0f / (dist * dist));
                ++close;
            }
        }
        const float reach = main->SearchRadius();
        // fire only at a monster in reach: a shot at nothing is a round lost
        Hold(engine::KeyCode::Space, nearest != nullptr && best < reach);
        if (best > 3.0f) {
            if (const DropItemBox* box = Wanted(*main)) return Walk(box->transform()->position() - me);
        }
        if (!nearest) return Walk({});

        const engine::Vector3 to = nearest->Trans->position() - me;
        // round the nearest monster, turning the other way every two and a half seconds
        engine::Vector3 move = engine::Vector3(-to.y, to.x, 0.0f).normalized() * ((frame_ / 150) % 2 ? -1.0f : 1.0f);
        if (best < 0.6f * reach) move = move + away.normalized() * (best < 2.0f ? 4.0f : 1.5f);
        if (best > 0.85f * reach) move = move + to.normalized() * 1.5f;
        const engine::Rect& area = BaseChar::MoveRect;
        constexpr float kMargin = 2.0f;
        if (me.x < area.x + kMargin) move.x += 2.0f;
        if (me.x > area.x + area.width - kMargin) move.x -= 2.0f;
        if (me.y < area.y + kMargin) move.y += 2.0f;
        if (me.y > area.y + area.height - kMargin) move.y -= 2.0f;
        Walk(move);

        if (best < 1.6f && Ready(control->DashBtn)) engine::Input::PostKeyPress(engine::KeyCode::LeftShift);
        const BaseChar* boss = SpawnManager::IsValid() ? SpawnManager::Inst()->Boss.get() : nullptr;
        const bool bossInReach = boss && boss->IsLive() && engine::Vector3::Distance(me, boss->Trans->position()) < reach;
        if ((close >= 2 || bossInReach) && main->CurGrenade() > 0 && Ready(control->GrenadeBtn)) {
            engine::Input::PostKeyPress(engine::KeyCode::G);
        }
        // the character's skill whenever it is ready and a monster is in reach
        if (best < reach && control->SkillData && Ready(control->SkillBtn)) engine::Input::PostKeyPress(engine::KeyCode::F);
        // the gun while it has rounds, the side arm while it has none
        const bool gunInHand = main->CurWeaponType == eItemType::Weapon;
        const bool gunLoaded = main->CurMagAmmo() + main->CurAmmo() > 0;
        if (gunInHand && main->CurMagAmmo() == 0 && main->CurAmmo() > 0 && !control->IsReload) {
            engine::Input::PostKeyPress(engine::KeyCode::R);
        }
        if (gunInHand != gunLoaded && Ready(control->SwapBtn)) engine::Input::PostKeyPress(engine::KeyCode::Q);
    }

    // lets go of every key held
    void ReleaseAll() {
        for (engine::KeyCode key : std::set<engine::KeyCode>(held_)) Hold(key, false);
    }

private:
    // The game-over window: the revival for a watched advertisement, tapped once it can be;
    // true while the window shows.
    static bool Revive() {
        auto* over = UIWindowManager::Find<UIWindowGameOver>();
        if (!over || !over->IsShow()) return false;
        if (!over->IsAdPending() && over->RevivalADBtn && over->RevivalADBtn->interactable()) TapUI(over->RevivalADBtn.get());
        return true;
    }
    // The level-up's stat window: opened from the prompt when points came since it was last
    // closed, one upgrade tapped a step, closed when the points pay for neither; true while it
    // is being dealt with.
    bool SpendPoints(UIWindowControl* control) {
        const int points = PlayData::Inst()->MainCharData.Point();
        auto* window = UIWindowManager::Find<UIWindowCharStatUp>();
        if (window && window->IsShow()) {
            UIItemCharStat* pick = nullptr;
            for (std::size_t i = 0; i < 2 && i < window->CharStatUpItems.size(); ++i) {
                UIItemCharStat* row = window->CharStatUpItems[i].get();
                if (!row || row->IsMax() || row->CurCost > points) continue;
                if (!pick || row->CurLevel < pick->CurLevel) pick = row;
            }
            if (pick) {
                TapUI(pick->RectUpgrade.get());
            } else {
                engine::Input::PostKeyPress(engine::KeyCode::Escape);
                engine::Headless::StepFrames(3);
                closedWith_ = points;
            }
            return true;
        }
        if (points > closedWith_ && control && control->IsShow() && control->IsOpenCharStatUp &&
            control->IsCompleteOpenCharStatUp) {
            engine::Input::PostKeyPress(engine::KeyCode::Tab);
            engine::Headless::StepFrames(3);
            return true;
        }
        return false;
    }
    // the nearest box on the ground that the player needs
    static const DropItemBox* Wanted(const MainChar& main) {
        const bool hurt = main.HP < main.MaxHP * 7 / 10;
        const bool shortOfRounds = main.CurAmmo() < main.MaxMagAmmo();
        const bool shortOfGrenades = main.CurGrenade() < main.MaxGrenade();
        const engine::Vector3 me = main.Trans->position();
        const DropItemBox* wanted = nullptr;
        float best = 1e9f;
        for (const DropItemBox* box : engine::FindObjectsOfType<DropItemBox>()) {
            const eItemType type = box->ItemType();
            const bool needed = (type == eItemType::Food && hurt) || (type == eItemType::Ammo && shortOfRounds) ||
                                (type == eItemType::Grenade && shortOfGrenades);
            if (!needed || !box->IsValid()) continue;
            const float d = engine::Vector3::Distance(me, box->transform()->position());
            if (d < best) {
                best = d;
                wanted = box;
            }
        }
        return wanted;
    }
    void Hold(engine::KeyCode key, bool on) {
        if (on && held_.insert(key).second) engine::Input::PostKeyDown(key);
        if (!on && held_.erase(key)) engine::Input::PostKeyUp(key);
    }
    // the direction keys nearest to v (none for a zero v)
    void Walk(const engine::Vector3& v) {
        const float len = v.magnitude();
        const bool any = len > 1e-4f;
        Hold(engine::KeyCode::D, any && v.x > 0.38f * len);
        Hold(engine::KeyCode::A, any && v.x < -0.38f * len);
        Hold(engine::KeyCode::W, any && v.y > 0.38f * len);
        Hold(engine::KeyCode::S, any && v.y < -0.38f * len);
    }
    static bool Ready(const engine::Ref<UIFillButton>& button) { return button && !button->IsFilling(); }

    std::set<engine::KeyCode> held_;
    int closedWith_ = 0;  // the points left when the stat window was last closed
    int frame_ = 0;
};

}  // namespace testing_support

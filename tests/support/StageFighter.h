#pragma once
// The scripted player of a stage, through the keyboard only (the battle controls read it as a
// desktop player's keys). Called once a frame, it holds the fire key while a monster stands
// (the controls aim at the nearest one in reach); with the direction keys it circles the
// nearest monster inside its reach, backs away from monsters that come close and keeps off
// the edges of the walkable rectangle; with no monster close it walks over the food, ammunition
// or grenade box it needs (hurt, short of rounds or of grenades); it dashes away (Left Shift) from a monster at arm's
// length, throws a grenade (G) into a group, reloads (R) when the magazine is empty and, with
// no spare ammunition left, swaps to the side arm (Q), whose magazine refills for ever.
// Before the first stage it taps the weapon card it likes best (ChooseWeapon).
// It only reads the game's objects to decide; everything it does goes through the input layer.

#include <algorithm>
#include <set>

#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/input/Input.h"
#include "engine/object/Objects.h"
#include "screens/UIWindowSelectWeapon.h"
#include "support/ScriptedPlayer.h"
#include "ui/UIFillButton.h"
#include "ui/UIItemSelectWeapon.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowManager.h"
#include "world/DropItemBox.h"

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
        Hold(engine::KeyCode::Space, nearest != nullptr);
        if (best > 3.0f) {
            if (const DropItemBox* box = Wanted(*main)) return Walk(box->transform()->position() - me);
        }
        if (!nearest) return Walk({});

        const float reach = main->SearchRadius();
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
        if (close >= 3 && main->CurGrenade() > 0 && Ready(control->GrenadeBtn)) {
            engine::Input::PostKeyPress(engine::KeyCode::G);
        }
        const bool empty = main->CurWeaponType == eItemType::Weapon && main->GetCurMagAmmo() == 0;
        if (empty && main->CurAmmo() > 0 && !control->IsReload) engine::Input::PostKeyPress(engine::KeyCode::R);
        if (empty && main->CurAmmo() == 0 && !swapped_) {
            engine::Input::PostKeyPress(engine::KeyCode::Q);
            swapped_ = true;
        }
    }

    // lets go of every key held
    void ReleaseAll() {
        for (engine::KeyCode key : std::set<engine::KeyCode>(held_)) Hold(key, false);
    }

private:
    // the nearest box on the ground that the player needs
    static const DropItemBox* Wanted(const MainChar& main) {
        const bool hurt = main.HP < main.MaxHP * 7 / 10;
        const bool shortOfRounds = main.CurAmmo() < main.GetMaxMagAmmo();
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
    bool swapped_ = false;
    int frame_ = 0;
};

}  // namespace testing_support

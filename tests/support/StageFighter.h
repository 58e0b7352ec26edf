#pragma once
// The scripted player of a stage, through the keyboard only (the battle controls read it as a
// desktop player's keys). Called once a frame, it:
// - holds the fire key while a monster is in reach (the controls aim at the nearest one);
// - with the direction keys circles the nearest monster inside its reach, backs away from
//   monsters that come close, steps out of the line of their shots and keeps off the edges of
//   the walkable rectangle; with no monster close it walks over the food, ammunition or
//   grenade box it needs;
// - dashes away (Left Shift) from a monster at arm's length, throws a grenade (G) into a group
//   or at a boss, uses the character's and the job's skills (F, C) whenever ready in a fight
//   (a healing one once hurt);
// - reloads (R) an empty magazine, swaps (Q) to the side arm, whose magazine refills for
//   ever, while the gun has no rounds and back to the gun once it has;
// - at its first death takes the revival for a watched advertisement;
// - at a level-up opens the stat window (Tab), taps the upgrade of health or damage, the
//   lower of the two, while the points pay for it, and closes the window (Escape).
// Before the first stage it taps the weapon card it likes best (ChooseWeapon). Its plan adds
// what a whole run asks for: opening the supply boxes with the use key (E); walking over the
// food and rounds it has room for; taking a weapon found on the ground with clearly more
// firepower than the gun has left, and a helmet or body armour better than the one worn,
// hurrying to them when out of rounds or badly hurt; taking the job when the stat window
// offers it; paying the revival with gold. It only reads the game's objects to decide;
// everything it does goes through the input layer.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "characters/BaseChar.h"
#include "characters/BoxChar.h"
#include "data/ITEM_INFO.h"
#include "data/SKILL_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/ItemInfo.h"
#include "data/records/WeaponInfo.h"
#include "profile/ItemData.h"
#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "characters/SpawnManager.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/input/Input.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Headless.h"
#include "engine/ui/Button.h"
#include "screens/UIWindowCharStatUp.h"
#include "screens/UIWindowGameOver.h"
#include "screens/UIWindowSelectWeapon.h"
#include "screens/UIWindowUpgradeJob.h"
#include "ui/UIPopupItemBox.h"
#include "support/ScriptedPlayer.h"
#include "ui/UIFillButton.h"
#include "ui/UIItemCharStat.h"
#include "ui/UIItemSelectWeapon.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowManager.h"
#include "world/DropItemBox.h"
#include "world/DropItemBoxData.h"
#include "world/PlayData.h"
#include "world/Projectile.h"

namespace testing_support {

class StageFighter {
public:
    // what the player does beyond fighting
    struct Plan {
        bool OpenBoxes = false;
        bool TakeWeapon = false;
        bool TakeJob = false;
        bool ReviveWithGold = false;
    };
    StageFighter() = default;
    explicit StageFighter(Plan plan) : plan_(plan) {}

    // what the plan brought about
    int BoxesTried = 0;  // the supply boxes the use key was pressed at
    std::string WeaponTaken;
    bool JobTaken = false;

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
        if (TakeJob() || SpendPoints(control) || Revive()) return ReleaseAll();
        if (!main || !main->IsLive() || main->IsSpawning || !control || !control->IsShow()) return ReleaseAll();
        const engine::Vector3 me = main->Trans->position();
        if (Pick()) return;
        // the gun while it has rounds, the side arm while it has none
        const bool gunInHand = main->CurWeaponType == eItemType::Weapon;
        const bool gunLoaded = main->CurMagAmmo() + main->CurAmmo() > 0;
        if (gunInHand && main->CurMagAmmo() == 0 && main->CurAmmo() > 0 && !control->IsReload) {
            engine::Input::PostKeyPress(engine::KeyCode::R);
        }
        if (gunInHand != gunLoaded && Ready(control->SwapBtn)) engine::Input::PostKeyPress(engine::KeyCode::Q);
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
        // out of rounds or badly hurt, the box it needs comes before keeping its distance
        const bool urgent = (plan_.OpenBoxes || plan_.TakeWeapon) &&
                            (main->CurAmmo() + main->CurMagAmmo() == 0 || main->HP < main->MaxHP * 4 / 10);
        if (best > 3.0f || urgent) {
            if (const DropItemBox* box = Wanted(*main)) return Walk(box->transform()->position() - me);
        }
        if (best > 3.0f) {
            if (const BoxChar* box = ClosedBox()) return Walk(box->Trans->position() - me);
        }
        if (!nearest) return Walk({});

        const engine::Vector3 to = nearest->Trans->position() - me;
        // round the nearest monster, turning the other way every two and a half seconds
        engine::Vector3 move = engine::Vector3(-to.y, to.x, 0.0f).normalized() * ((frame_ / 150) % 2 ? -1.0f : 1.0f);
        if (best < 0.6f * reach) move = move + away.normalized() * (best < 2.0f ? 4.0f : 1.5f);
        if (best > 0.85f * reach) move = move + to.normalized() * 1.5f;
        // out of the line of the monsters' shots coming at it
        const engine::Vector3 dodge = Dodge(me);
        if (dodge.magnitude() > 1e-4f) move = move + dodge.normalized() * 3.0f;
        const engine::Rect& area = BaseChar::MoveRect;
        constexpr float kMargin = 2.0f;
        // off the edges, the harder with monsters close: backing away from them must not
        // corner the player
        const float edge = best < 2.0f ? 6.0f : 2.0f;
        if (me.x < area.x + kMargin) move.x += edge;
        if (me.x > area.x + area.width - kMargin) move.x -= edge;
        if (me.y < area.y + kMargin) move.y += edge;
        if (me.y > area.y + area.height - kMargin) move.y -= edge;
        Walk(move);

        if (best < 1.6f && Ready(control->DashBtn)) engine::Input::PostKeyPress(engine::KeyCode::LeftShift);
        const BaseChar* boss = SpawnManager::IsValid() ? SpawnManager::Inst()->Boss.get() : nullptr;
        const bool bossInReach = boss && boss->IsLive() && engine::Vector3::Distance(me, boss->Trans->position()) < reach;
        if ((close >= 2 || bossInReach) && main->CurGrenade() > 0 && Ready(control->GrenadeBtn)) {
            engine::Input::PostKeyPress(engine::KeyCode::G);
        }
        // the character's and the job's skills whenever they are ready and a monster is in reach;
        // a healing skill is kept for when the player is hurt
        const bool hurt = main->HP < main->MaxHP * 6 / 10;
        const auto wanted = [&](const SkillInfo* skill) { return skill && best < reach && (!SKILL_INFO::IsHeal(*skill) || hurt); };
        if (wanted(control->SkillData) && Ready(control->SkillBtn)) engine::Input::PostKeyPress(engine::KeyCode::F);
        if (wanted(control->JobSkillData) && Ready(control->JobSkillBtn)) engine::Input::PostKeyPress(engine::KeyCode::C);
    }

    // lets go of every key held
    void ReleaseAll() {
        for (engine::KeyCode key : std::set<engine::KeyCode>(held_)) Hold(key, false);
    }

private:
    // Away from the line of every monster's shot that will pass close by within a few units,
    // the nearer the line the harder; zero with none coming.
    engine::Vector3 Dodge(const engine::Vector3& me) {
        engine::Vector3 away;
        // the registry's own list of shots, read in place: a copy a frame would cost more than
        // the rest of the player
        for (const engine::Component* component : engine::ObjectRegistry::Get().ComponentsOfType<Projectile>()) {
            if (!engine::ObjectRegistry::Findable(component, false)) continue;
            const auto* shot = static_cast<const Projectile*>(component);
            const BaseChar* owner = shot->Owner();
            if (!owner || !owner->IsEnemy() || shot->IsMelee() || shot->Removed) continue;
            const engine::Vector3 to = me - shot->GroundPos();
            const engine::Vector3 dir = shot->GroundDir.magnitude() > 1e-4f ? shot->GroundDir : shot->Dir;
            const float along = to.x * dir.x + to.y * dir.y;
            if (along <= 0.0f || along > 4.0f) continue;
            engine::Vector3 side = to - dir * along;
            side.z = 0.0f;
            const float off = side.magnitude();
            if (off > 0.8f) continue;
            if (off < 1e-3f) side = engine::Vector3(-dir.y, dir.x, 0.0f);
            away = away + side.normalized() * (1.0f / (off + 0.2f));
        }
        return away;
    }

    // The game-over window: the revival for a watched advertisement, tapped once it can be;
    // true while the window shows.
    bool Revive() {
        auto* over = UIWindowManager::Find<UIWindowGameOver>();
        if (!over || !over->IsShow()) return false;
        const engine::Ref<engine::Button>& revival = plan_.ReviveWithGold ? over->RevivalGoldBtn : over->RevivalADBtn;
        if (!over->IsAdPending() && revival && revival->interactable()) TapUI(revival.get());
        return true;
    }
    // The job, once the stat window offers it: its job button, then the job choice's upgrade
    // button (the run weapon's job, chosen at first); true while it is being dealt with.
    bool TakeJob() {
        if (!plan_.TakeJob || JobTaken) return false;
        if (auto* jobs = UIWindowManager::Find<UIWindowUpgradeJob>(); jobs && jobs->IsShow()) {
            std::vector<engine::Button*> buttons;
            jobs->gameObject()->GetComponentsInChildren(buttons, false);
            for (engine::Button* button : buttons) {
                if (button->gameObject()->name() == "UpgradeBtn") TapUI(button);
            }
            JobTaken = !PlayData::Inst()->UpgradeJobID.empty();
            return true;
        }
        auto* window = UIWindowManager::Find<UIWindowCharStatUp>();
        if (!window || !window->IsShow() || !PlayData::Inst()->IsJobUpgrade()) return false;
        engine::RectTransform* job = window->CharClassComp.Rect_Do.get();
        if (!job || !job->gameObject()->activeInHierarchy()) return false;
        TapUI(job);
        return true;
    }
    // The use key on what the player stands on: a supply box in reach, the first weapon
    // lying on the ground; true when pressed.
    bool Pick() {
        if (const UIPopupItemBox* popup = UIPopupItemBox::Inst(); popup && popup->ItemData) {
            const DropItemBox* weapon =
                popup->ItemData->ItemType == eItemType::Weapon ? UnderfootWeapon(*popup) : nullptr;
            if (weapon && WantsWeapon(*weapon)) {
                const auto* main = dynamic_cast<const MainChar*>(CharManager::MainCharInst());
                const WeaponInfo* inHand = main ? main->MainFireData.Data() : nullptr;
                givenAway_.ItemID = inHand ? inHand->ItemID() : std::string();
                givenAway_.Ammo = main ? main->CurAmmo() : 0;
                givenAway_.Mag = main ? main->CurMagAmmo() : 0;
                WeaponTaken = popup->ItemID;
                return Use();
            }
            if (WantsGear(*popup->ItemData)) return Use();
        }
        if (plan_.OpenBoxes && BoxChar::Valid()) {
            if (const BoxChar* box = BoxChar::Current(); box && !box->IsOpened() && tried_.insert(box).second) {
                ++BoxesTried;
                return Use();
            }
        }
        return false;
    }
    // A weapon found with clearly more firepower (rounds times the damage of a round) than the
    // gun has left: of the gun's own kind at any time, another kind only once the gun is down to
    // its last magazine (its job and its long reserve are worth keeping), any gun once it is
    // empty; never the gun just given away for it (the box that holds its rounds).
    bool WantsWeapon(const DropItemBox& box) const {
        const MainChar* main = dynamic_cast<const MainChar*>(CharManager::MainCharInst());
        if (!plan_.TakeWeapon || !main || box.ItemType() != eItemType::Weapon) return false;
        if (box.BoxData.ItemID == givenAway_.ItemID && box.BoxData.Ammo == givenAway_.Ammo && box.BoxData.Mag == givenAway_.Mag) {
            return false;
        }
        const WeaponInfo* found = WEAPON_INFO::Get(box.BoxData.ItemID);
        const WeaponInfo* held = main->MainFireData.Data();
        const int foundRounds = box.BoxData.Ammo + box.BoxData.Mag;
        const int left = main->CurAmmo() + main->CurMagAmmo();
        if (!found || foundRounds <= 0) return false;
        if (!held || left == 0) return true;
        if (found->WeaponType != held->WeaponType && left >= main->MaxMagAmmo()) return false;
        return static_cast<float>(foundRounds * found->Damage()) > 1.5f * static_cast<float>(left * held->Damage());
    }
    // the weapon box the player stands on, described by the item-box popup
    static const DropItemBox* UnderfootWeapon(const UIPopupItemBox& popup) {
        const BaseChar* main = CharManager::MainCharInst();
        const DropItemBox* under = nullptr;
        float best = 1e9f;
        for (const DropItemBox* box : engine::FindObjectsOfType<DropItemBox>()) {
            if (!box->IsValid() || box->BoxData.ItemID != popup.ItemID) continue;
            const float d = engine::Vector3::Distance(main->Trans->position(), box->transform()->position());
            if (d < best) {
                best = d;
                under = box;
            }
        }
        return under;
    }
    // a helmet or a body armour of a higher grade than the one worn, or for a bare slot
    bool WantsGear(const ItemInfo& item) const {
        if (!plan_.TakeWeapon || (item.ItemType != eItemType::Helmet && item.ItemType != eItemType::Body)) return false;
        const BaseChar* main = CharManager::MainCharInst();
        const ItemData* worn = main ? main->GetEquipedItem(ITEM_INFO::GetSlotType(item.ItemID())) : nullptr;
        const ItemInfo* wornRow = worn ? ITEM_INFO::Get(worn->Id) : nullptr;
        return !wornRow || wornRow->ItemGrade < item.ItemGrade;
    }
    bool Use() {
        ReleaseAll();
        engine::Input::PostKeyPress(engine::KeyCode::E);
        engine::Headless::StepFrames(3);
        return true;
    }
    // the nearest supply box not yet tried
    const BoxChar* ClosedBox() {
        if (!plan_.OpenBoxes) return nullptr;
        const BaseChar* main = CharManager::MainCharInst();
        const BoxChar* nearest = nullptr;
        float best = 1e9f;
        for (BaseChar* c : CharManager::Inst()->All()) {
            const auto* box = c->IsBox() ? dynamic_cast<const BoxChar*>(c) : nullptr;
            if (box && box->IsOpened()) tried_.erase(box);  // its pool may bring it back closed
            if (!box || box->IsOpened() || !box->IsValid() || tried_.count(box)) continue;
            const float d = engine::Vector3::Distance(main->Trans->position(), box->Trans->position());
            if (d < best) {
                best = d;
                nearest = box;
            }
        }
        return nearest;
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
    const DropItemBox* Wanted(const MainChar& main) const {
        // whatever has room: a box left lying is gone with the stage
        const bool hurt = main.HP < main.MaxHP * 9 / 10;
        const bool shortOfRounds = main.CurAmmo() + main.MaxMagAmmo() / 2 <= main.MaxAmmo();
        const bool shortOfGrenades = main.CurGrenade() < main.MaxGrenade();
        const engine::Vector3 me = main.Trans->position();
        const DropItemBox* wanted = nullptr;
        float best = 1e9f;
        for (const DropItemBox* box : engine::FindObjectsOfType<DropItemBox>()) {
            const eItemType type = box->ItemType();
            const bool needed = (type == eItemType::Food && hurt) || (type == eItemType::Ammo && shortOfRounds) ||
                                (type == eItemType::Grenade && shortOfGrenades) ||
                                WantsWeapon(*box) ||
                                (box->BoxData.ItemData && WantsGear(*box->BoxData.ItemData));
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

    Plan plan_;
    DropItemBoxData givenAway_{""};    // the gun left on the ground for the last one taken, with its rounds
    std::set<const BoxChar*> tried_;  // the boxes the use key was pressed at
    std::set<engine::KeyCode> held_;
    int closedWith_ = 0;  // the points left when the stat window was last closed
    int frame_ = 0;
};

}  // namespace testing_support

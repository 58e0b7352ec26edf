/*
 * Keeps a pet close to its owner and takes it out of combat. FollowOwner decides whether to walk
 * back and MoveNearOwner picks the spot; the damage and death overrides do nothing, so the enemy
 * versions never run.
 */
#include "characters/PetChar.h"

#include "core/UtilRandom.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/records/MonsterInfo.h"
#include "engine/object/Transform.h"

using engine::Vector3;

void PetChar::MoveNearOwner(bool now, bool force) {
    BaseChar* owner = Owner();
    if (!owner) return;
    // The return circle of 1.0 lies inside the default near distance of 1.5, so a pet that arrives
    // counts as near and does not set off again at once.
    const Vector3 to = owner->Trans->position() + Util::RandCirclePos(kReturnRadius);
    if (now) {
        Trans->SetPosition(to);
        // The walk goal moves along with the jump, so no older goal is left to pull the pet back.
        MovePos = to;
        UpdateSorting();
    } else {
        MoveTo(to, 0.0f, force);
    }
}

void PetChar::SetLevel(int level) {
    EnemyChar::SetLevel(level);
    // set-up sets the level before its row: the row of this life comes with InitChar
    if (!MonsterData() || !IsLive()) return;
    SetMonsterLvData(MONSTER_LV_INFO::Get(MonsterData()->MonsterType, level));
    SetCharStatData(::CharStatData(*MonsterData(), MonsterLvData()));
}

bool PetChar::IsOwnerValid() const {
    const BaseChar* owner = Owner();
    return owner && owner->IsValid() && owner->IsLive();
}

bool PetChar::IsNearOwner() const {
    const BaseChar* owner = Owner();
    return owner && Vector3::Distance(owner->Trans->position(), Trans->position()) <= CheckNearDistance;
}

bool PetChar::OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) {
    (void)attacker;
    (void)damage;
    (void)crit;
    (void)grenade;
    return false;
}

void PetChar::OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) {
    (void)attacker;
    (void)crit;
    (void)grenade;
    (void)delay;
}

void PetChar::Look(const Vector3& dir) {
    if (Target.get()) return;
    // A change of side uses up the call: with dir (1, 0) and no flip, the pet only turns, and the
    // next call sets the aim. A dir.x of 0 keeps the side.
    if (dir.x != 0.0f && IsFlip() != (dir.x > 0.0f)) {
        SetFlip(dir.x > 0.0f);
        return;
    }
    SetAim(dir.normalized());
}

void PetChar::FollowOwner() {
    const BaseChar* owner = Owner();
    // The owner check has to come first, since owner is dereferenced at the end of this condition.
    if (!IsOwnerValid() || !MoveAble() || IsNearOwner() || owner->IsSpawning) return;
    MoveNearOwner(false, false);
}

/*
 * Steers the dragon from its owner's state. UpdateState follows the owner, takes over the owner's
 * target or clears its own, refreshes the attack direction and then attacks. It stops early when
 * the owner is not valid, or when there is neither a shared target nor a held fire button.
 */
#include "characters/monsters/Monster_PetDragon.h"

#include "data/records/MonsterInfo.h"
#include "engine/object/Transform.h"

namespace {

// a monster that only stands about: the dragon does not take it up as its target
bool StandsAbout(const BaseObject* target) {
    // The cast gives null for a null target or one that is no EnemyChar, and such a target does
    // not count as standing about.
    const auto* enemy = dynamic_cast<const EnemyChar*>(target);
    return enemy && enemy->MonsterData() && enemy->MonsterData()->MonterAI == eMonsterAI::Idle;
}

}  // namespace

void Monster_PetDragon::SetTarget(BaseObject* target) {
    if (Aim()) {
        PetChar::SetTarget(target);
        return;
    }
    if (target) SetFlip(target->Trans->position().x > Trans->position().x);
    Target = target;
}

void Monster_PetDragon::UpdateAtkDir() {
    if (BaseObject* target = Target.get()) {
        // With both bones present the shot follows the line from axis to aim bone, otherwise the
        // line between the two centres.
        AtkDir = Aim() && AimAxis() ? (Aim()->position() - AimAxis()->position()).normalized()
                                    : (target->Center() - Center()).normalized();
    } else if (BaseChar* owner = Owner()) {
        // With neither target nor owner the last direction stays in place.
        AtkDir = owner->AtkDir;
    }
}

void Monster_PetDragon::UpdateState() {
    if (!IsOwnerValid()) return;
    FollowOwner();
    BaseChar* owner = Owner();
    bool aimed = owner->IsValidTarget();
    if (aimed) {
        BaseObject* target = owner->Target.get();
        if (StandsAbout(target)) {
            aimed = false;
        } else {
            SetTarget(target);
        }
    } else {
        SetTarget(nullptr);
    }
    const bool fireHeld = owner->UnderAttack && owner->UnderAttack();
    if (!fireHeld && !aimed) return;
    // The direction must be refreshed first, because Look and the attack below rely on it. Look is
    // needed only without a valid target, as SetTarget has already seen to the facing otherwise.
    UpdateAtkDir();
    if (!IsValidTarget()) Look(AtkDir);
    Atk(false);
}

#pragma once
// PetChar: an ally that follows its owner (the player) through a stage: the player's dragon
// and pet, and a pet a skill summons. It is an enemy character with the enemy's movement,
// weapon and attack machinery but without the enemy's decision loop: it searches no target,
// cannot be targeted or hurt, has no hit collider and never dies from damage. Its behaviour
// classes (Monster_PetDragon, Monster_PetBird) replace UpdateState.
//
// Without a valid owner (set, in its pool life and alive) a pet does nothing at all.

#include "characters/EnemyChar.h"
#include "engine/object/PoolRef.h"

class PetChar : public EnemyChar {
public:
    // the distance within which a pet counts as near its owner
    static constexpr float kCheckNearDistance = 1.5f;
    // the radius of the circle round the owner a returning pet walks to
    static constexpr float kReturnRadius = 1.0f;

    float CheckNearDistance = kCheckNearDistance;

    // the pet of a character, none when it is no pet
    static PetChar* Of(BaseObject* c) { return dynamic_cast<PetChar*>(c); }

    BaseChar* Owner() const { return owner_.get(); }
    void SetOwner(BaseChar* owner) { owner_ = owner; }
    // to a random point 1 unit from the owner: at once with now, else walking there (a walk
    // is refused while the pet moves, waits or dashes unless force)
    void MoveNearOwner(bool now, bool force);
    // the level row of the pet's monster type at level and the stat block rebuilt from it;
    // health stays as it is
    void SetLevel(int level) override;
    bool IsOwnerValid() const;
    bool IsNearOwner() const;

    // ---- EnemyChar / BaseChar ----
    using EnemyChar::OnDamage;
    int TeamID() const override { return 1; }
    bool IsTargetable() const override { return false; }
    bool OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) override;
    void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) override;
    void Look(const engine::Vector3& dir) override;
    bool IsEnemy() const override { return false; }
    void LoadCollider() override {}
    void OnCameraIn() override {}
    void FindTarget() override {}

protected:
    // the follow step of every pet: back towards a valid owner when it is free to walk, not
    // near it and the owner is not dropping in
    void FollowOwner();

private:
    engine::PoolRef<BaseChar> owner_;
};

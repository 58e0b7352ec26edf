#pragma once
// BulletCollider: the receiver of a character's projectile hits. The hit code hands it each
// projectile that reaches its owner; it tells the owner through EventDamage with the damage
// and whether the hit was critical. Who is hit, and how hard, is the hit code's business.

#include <functional>

#include "engine/object/Component.h"
#include "engine/object/PoolRef.h"

class BaseObject;
class Projectile;

class BulletCollider : public engine::Component {
public:
    std::function<void(Projectile* projectile, int damage, bool crit)> EventDamage;
    engine::PoolRef<BaseObject> Owner;

    // passes one resolved hit on to the owner's callback (nothing without one)
    void Damage(Projectile* projectile, int damage, bool crit) const {
        if (EventDamage) EventDamage(projectile, damage, crit);
    }
};

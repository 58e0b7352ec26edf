#pragma once
// Projectile: the base of everything a weapon launches that can hit a character. It knows
// its shooter and its weapon row; Hit is told by the character it damaged. The base hit
// pushes a battle character back by the weapon's knockback (less the character's
// resistance) and ends the projectile; the kinds of projectile add their hit effects and
// piercing.

#include "engine/object/PoolRef.h"
#include "world/BaseObject.h"

class BaseChar;
class WeaponInfo;

class Projectile : public BaseObject {
public:
    // the shooter, none once it has gone back to the pool
    BaseChar* Owner() const { return owner_.get(); }
    void SetOwner(BaseChar* owner) { owner_ = owner; }
    const WeaponInfo* WeaponData() const { return weaponData_; }
    void SetWeaponData(const WeaponInfo* data) { weaponData_ = data; }
    // its weapon is a grenade
    bool IsGrenade() const;

    // told by the object this projectile damaged
    virtual void Hit(BaseObject* hit);

protected:
    // The push of the weapon's knockback on a battle character: power x (1 - its knockback
    // resistance) when above 0, over the weapon's knockback time, along the flight from the
    // shooter (zero when the two stand on one point).
    void Knockback(BaseObject* hit) const;

private:
    engine::PoolRef<BaseChar> owner_;
    const WeaponInfo* weaponData_ = nullptr;
};

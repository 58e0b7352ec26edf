#include "world/Projectile.h"

#include "characters/BaseChar.h"
#include "data/records/WeaponInfo.h"

bool Projectile::IsGrenade() const { return weaponData_ && weaponData_->WeaponType == eWeaponType::GRENADE; }

void Projectile::Hit(BaseObject* hit) {
    Knockback(hit);
    Remove();
}

void Projectile::Knockback(BaseObject* hit) const {
    auto* target = dynamic_cast<BaseChar*>(hit);
    if (!target || !weaponData_) return;
    const float power = weaponData_->KnockBack_Power * (1.0f - target->GetResistKnockBack());
    if (!(power > 0.0f)) return;
    const BaseChar* owner = Owner();
    const engine::Vector3 from = owner ? owner->Trans->position() : Trans->position();
    engine::Vector3 dir = target->Trans->position() - from;
    dir.z = 0.0f;
    target->Knockback(dir.normalized(), power, weaponData_->KnockBack_Time);
}

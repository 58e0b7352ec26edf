#pragma once
// Cell values of the weapon, fire and projectile tables, written in the cells by member name.
// The values are stored in saves and compared by rules: keep them.

#include "core/EnumUtil.h"

// The ammunition of a weapon.
ONAIR_ENUM(eAmmoType, SMG = 0, AR, SR, MG, SG, GL)

// The extra effect of a weapon's hit.
ONAIR_ENUM(eDamageType, None = 0, Stopping, KnockBack, KnockDown)

// Where a fire pattern's projectile starts.
ONAIR_ENUM(eFireBone, None = 0, Center, BoneGun1, BoneGun2, Target)

// The kind of a projectile.
ONAIR_ENUM(eProjectileType, Normal = 0, DeleteBullet, Heal)

// How a projectile flies.
ONAIR_ENUM(eProjectileMoveType, Straight = 0, Guided, Throw)

// A shell ejected on a shot or a magazine dropped on a reload, bouncing or dropping.
ONAIR_ENUM(eShellType, None = 0, ShootBounce, ShootDrop, ReloadBounce, ReloadDrop)

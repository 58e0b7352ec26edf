#pragma once
// Cell values of the character and job tables, written in the cells by member name.
// The values are stored in saves and compared by rules: keep them.

#include "core/EnumUtil.h"

// A stat option; an empty or unknown cell reads as Damage (0), not None.
ONAIR_ENUM(eOptionType, None = -1, Damage, Defense, CritDefense, Health, CritDamage, Mobility, StarQuality, FireRate,
           ReloadSpeed, Range, Control, ProjectileSpeed, CritChance, MaxMagazine, MaxGrenade, GrenadePower, ARMastery,
           SMGMastery, SRMastery, MGMastery, SGMastery, ResistStopping, ResistKnockBack, ResistKnockDown, GoldDrop, EXP,
           FoodEffect, FindGoodItem, FindAmmoBox, CharMobility, GunFireRate, Magazine)

// The grade of an item, course or collection.
ONAIR_ENUM(eItemGrade, Normal = 0, Special, Rare, Epic, Legendary)

// The weapon type of a gun, job or mastery level.
ONAIR_ENUM(eWeaponType, None = -1, SMG, AR, SR, MG, SG, GL, GRENADE, Pistol, Melee)

// What unlocking a character or item costs.
ONAIR_ENUM(eUnlockCostType, None = 0, Gold, Mana, Cash)

// Held by skill rows and never read; it has no members, so every cell reads as 0.
ONAIR_ENUM(eSpecialSkill)

#pragma once
// Cell values of the item, shop, collection and challenge tables, written in the cells by member name.
// The values are stored in saves and compared by rules: keep them.

#include "core/EnumUtil.h"

// The type of an item; an unknown cell reads as Equipment (0).
ONAIR_ENUM(eItemType, None = -1, Equipment, Consumable, Weapon, WeaponAcc, SubWeapon, Grenade, Helmet, Body, Dragon,
           Pet, Skin, Food, Ammo, SpecialUse, Goods)

// The sub-type of an item; an unknown cell reads as AR (0).
ONAIR_ENUM(eItemSubType, None = -1, AR, SMG, SR, MG, SG, Mag, Stock, Optic, Grip, Muzzle, MELEE, Pistol, GRENADE,
           Helmet, Helmet_AR, Helmet_SMG, Helmet_SR, Helmet_MG, Helmet_SG, Body, Body_AR, Body_SMG, Body_SR, Body_MG,
           Body_SG, Dragon, RED, BLUE, GREEN, BLACK, WHITE, UNDEAD, MECA, Pet, Skin, Food, Ammo, GrenadeAmmo,
           SPUseMissile, SPUseXTos, SPUseBombing, SPUseSPCostume, SPUseTank, Gold, Mana)

// The kind of a shop row (its shop tab).
ONAIR_ENUM(eProductType, Chest = 0, Package, Skin, Card, Char, Promo)

// The badge of a shop row.
ONAIR_ENUM(eRecommendType, None = 0, Best, Popular)

// The purchase limit of a shop row: none, per day, or in total.
ONAIR_ENUM(eLimitedType, None = 0, Daily, Limit)

// What a shop row costs.
ONAIR_ENUM(ePriceType, Gold = 0, Mana, Cash, AD)

// Which characters a challenge counts for; the others match a character id read as a number.
ONAIR_ENUM(eChallengeType, ALL = 0, Leo, Anariel, Dolin, Tia, Beorn, Kali, Angoth)

// What a challenge counts.
ONAIR_ENUM(eMissionType, CreatorButton = 0, LiveTime, Like, Donation, Request, UnlockItem, UnlockDragon, CharLv,
           UpgradeJob, KillChain, Gold, SpecialKill, Melee, MeleeSP, Monster, MonsterSP, MonsterType, MonsterSubType,
           Food, Revival, ClearTime)

#pragma once
// Cell values of the character look tables, written in the cells by member name.
// The values are stored in saves and compared by rules: keep them.

#include "core/EnumUtil.h"

// The kind of a character's sub weapon.
ONAIR_ENUM(eSubWeaponType, Gun = 0, Sword)

// The role of a skeleton slot, also an item's slot.
ONAIR_ENUM(eSlotType, None = 0, Gun, Swd, Mag, Stock, Optic, Grip, Muzzle, Helmet, Head_Normal, Head_Helmet, Hair_Front,
           L_Ear, R_Ear, Backpack, Pistol, Dagger)

// The role of an animation clip.
ONAIR_ENUM(eAnimClipType, None = 0, Lobby_Idle, Lobby_Run_Start, Lobby_Run_Loop, Lobby_Run_End, Fall_Loop, Fall_End,
           Eat, Root, Walkie_Talkie, Fire_Run_Dmg, Knock_back, Stun, Throw, Back_Roll, Front_Roll, Aim, Run, Walk, Idle,
           Action_1, Action_2, Action_3, Action_4, Atk, Atk_R, Dmg01, Dmg02, Die01, Die02, Die03, WeaponSwap, Reload,
           ReloadEnd, Gun_Aim, Gun_Run, Gun_Walk, Gun_Idle, Gun_Shoot, Gun_Dmg01, Gun_Dmg02, Gun_Die01, Gun_Die02,
           Gun_Die03, Gun_To_Swd, Gun_To_Pistol, Gun_Reload, Gun_ReloadEnd, Swd_Aim, Swd_Run, Swd_Walk, Swd_Idle,
           Swd_Atk, Swd_Dmg01, Swd_Dmg02, Swd_Die01, Swd_Die02, Swd_Die03, Swd_To_Gun, Swd_ReloadEnd, Pistol_Aim,
           Pistol_Run, Pistol_Walk, Pistol_Idle, Pistol_Shoot, Pistol_Dmg01, Pistol_Dmg02, Pistol_Die01, Pistol_Die02,
           Pistol_Die03, Pistol_To_Gun, Pistol_Reload, Pistol_ReloadEnd, Victory, Radio, Radio_Loop, TankOn, Wink,
           Angry, Spawn, Atk_1, Atk_2, Atk_3, Atk_4, Atk_5, Atk_6, Atk_7, Atk_8, Atk_9, Atk_10)

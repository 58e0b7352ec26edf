#pragma once
// Cell values of the monster and stage tables, written in the cells by member name.
// The values are stored in saves and compared by rules: keep them.

#include "core/EnumUtil.h"

// The kind of a monster row: selects its level row, elite marking, boss flow and box behaviour.
ONAIR_ENUM(eMonsterType, Nomal = 0, Object, Elite, Boss, Box_Good, Box_SP, Box_Select, Dragon, Pet, Tank)

// The family a sub-type kill mission counts.
ONAIR_ENUM(MonsterSubType, None = 0, Orc, Undead, Dragon)

// What opening a paid box costs.
ONAIR_ENUM(eOpenCostType, Gold = 0, Health, Ammo, Grenade, AD)

// Which drop rule a reward box uses.
ONAIR_ENUM(eSPRewardType, Equip = 0, Gacha, Gold)

// How a wave places its monsters.
ONAIR_ENUM(eSpawnType, Random = 0, Group)

// The behaviour a monster is created with; each names its pooled template "Monster_<member>".
ONAIR_ENUM(eMonsterAI, None = 0, AI_Example, Battle_B_Bazooka, Battle_B_Cactus, Battle_B_ColaOgre, Battle_B_Destroyer,
           Battle_B_General, Battle_B_General_1, Battle_B_HeavyG, Battle_B_HeavyG_1, Battle_B_LichKing,
           Battle_B_OrcLord, Battle_B_Mushroom, Battle_B_Necro, Battle_B_Supply, Battle_B_Ice, Battle_B_RedDragon,
           Battle_B_Wyvern, Battle_E_Bazooka, Battle_E_Destroyer, Battle_E_Goblin, Battle_E_Gunner, Battle_E_OrcTank,
           Battle_E_Supply, Battle_E_Radio, Battle_E_Yeti, Battle_N_Bazooka, Battle_N_Bazooka_U, Battle_N_Boar,
           Battle_N_BoarBomb, Battle_N_Butcher, Battle_N_Butcher_U, Battle_N_ColaOgre, Battle_N_ColaOgre_U,
           Battle_N_Cactus, Battle_N_Destroyer, Battle_N_Goblin, Battle_N_Gunner, Battle_N_Gunner_U, Battle_N_Mushroom,
           Battle_N_Ice, Battle_N_Supply, Battle_N_Radio, Battle_N_RemoteBomb, Battle_N_RemoteBomb_B, Battle_N_Yeti,
           BattleMelee, BattleMelee_U, BattleMelee_DashAtk, BattleRange, BattleRange_Reload, BattleRange_Reload_U,
           BattleRange_Sniper, BattleRange_Sniper_U, Dummy, Idle, Radio, PetDragon, PetBird, BarrierStrongHold)

#pragma once
// Cell values of the live chat and tutorial tables, written in the cells by member name.
// The values are stored in saves and compared by rules: keep them.

#include "core/EnumUtil.h"

// What triggers a chat event or a viewer request.
ONAIR_ENUM(eLiveCondition, GameStart = 0, StageStart, LevelUp, SPLevelUp, UpgradeJob, Kill, KillCount, SPKill, TypeKill,
           SubTypeKill, SPSpawn, TypeSpawn, SubTypeSpawn, Loop, BossLoop, KillChain, GrenadeKill, Dead, Revival,
           Damaged, UseSkill, UseEvade, BossHP, HP, Viewer, GradeItem, RevivalUndead, UseMissile, UseTank, UseBombing,
           UseXtos, UseSPCostume)

// What a viewer request asks for.
ONAIR_ENUM(eRequestType, Lv = 0, Monster, KillChain, NoDamage, SPMonster, GrenadeKill, MonsterType, MonsterSubType)

// What a tutorial step points at.
ONAIR_ENUM(eTutorialPoint, None = 0, Training, Equipments, Collection, Challenge, Shop, Ranking, Atk, LvUp, LvPoint,
           Chestx3)

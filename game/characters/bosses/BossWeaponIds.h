#pragma once
// The weapon ids the boss behaviours name in their code (barrages, throws, charges, summons and
// the death weapon), by behaviour, as MonsterWeaponIds lists them for the monsters: the table
// packer refuses content in which a boss of a shipped row names an id without a weapon row.
// Keep it in step with the bosses' code: the boss tests check that every pattern a boss fires
// is its main weapon or listed here.

#include <array>

#include "characters/monsters/MonsterWeaponIds.h"

inline constexpr std::array<MonsterWeaponIds, 16> kBossWeaponIds{{
    {"Battle_B_Bazooka", {"M21009A", "M21009B", "M21009C", "M21009D", "M10014A"}},
    {"Battle_B_Cactus", {"M21003A", "M21003B"}},
    {"Battle_B_ColaOgre", {"M21006A", "M21006B", "M21006C"}},
    {"Battle_B_Destroyer", {"M21008A", "M21008B"}},
    {"Battle_B_General", {"M21002A"}},
    {"Battle_B_General_1",
     {"M21002", "M21002A", "M21002B", "M21002-R", "M21002A-R", "M21002B-R", "M21002C", "M21002D"}},
    {"Battle_B_HeavyG", {"M20001A"}},
    {"Battle_B_HeavyG_1", {"M21001A", "M21001B", "M21001C"}},
    {"Battle_B_LichKing", {"M20006-1", "M20006-2", "M20006B", "M20006C", "M20006D", "M20006E", "M20005A"}},
    {"Battle_B_OrcLord", {"M20003", "M20003A", "M20003B", "M20003C", "M20003D", "M20003E"}},
    {"Battle_B_Mushroom", {"M21007A", "M21007B"}},
    {"Battle_B_Necro", {"M20005", "M20005A", "M20005B", "M20005C", "M20005E", "M20005F"}},
    {"Battle_B_Supply", {"M21004A", "M21004B"}},
    {"Battle_B_Ice", {"M21005A", "M21005B", "M21005C", "M21005E", "M21005F", "M21005G"}},
    {"Battle_B_RedDragon",
     {"M20007", "M20007A", "M20007B", "M20007C", "M20007D", "M20007E", "M20007F", "M20007G", "M20007H"}},
    {"Battle_B_Wyvern", {"M20004A", "M20004B", "M20004C", "M20004D", "M20004E", "M20004F", "M20004G", "M20004H"}},
}};

#pragma once
// The weapon ids the monster behaviours name in their code (their special attacks, throws,
// summons and death weapons), by behaviour. The table packer refuses content in which a
// monster fights with a behaviour whose ids lack a weapon row, so no attack of a shipped
// monster fires nothing by accident. "NONE" (a step that plays its clip and fires nothing) is
// never listed. Keep it in step with the behaviours' code: the behaviour tests check that
// every pattern a behaviour fires is its main weapon, its death weapon or listed here.

#include <array>
#include <initializer_list>
#include <string_view>

struct MonsterWeaponIds {
    std::string_view Behaviour;
    std::initializer_list<std::string_view> Ids;
};

inline constexpr std::array<MonsterWeaponIds, 32> kMonsterWeaponIds{{
    {"AI_Example", {"100001", "EX_1_WEAPON_ID", "EX_2_WEAPON_ID", "EX_3_WEAPON_ID", "DASH_BOOM_WEAPON_ID"}},
    {"BattleMelee_DashAtk", {"M10002A"}},
    {"BattleRange_Reload_U", {"M11001A"}},
    {"BattleRange_Sniper", {"M10014A"}},
    {"BattleRange_Sniper_U", {"M10014A", "M11004A"}},
    {"Battle_N_Bazooka", {"M10014A"}},
    {"Battle_N_Bazooka_U", {"M10014A", "M11006A"}},
    {"Battle_N_Boar", {"M10001A"}},
    {"Battle_N_BoarBomb", {"M10018A"}},
    {"Battle_N_Butcher", {"M10013A", "M10013B"}},
    {"Battle_N_Butcher_U", {"M10013B", "M11002A", "M11002B"}},
    {"Battle_N_ColaOgre", {"M10016B", "M10016D"}},
    {"Battle_N_ColaOgre_U", {"M10016D", "M11005B", "M11005D"}},
    {"Battle_N_Cactus", {"M10007A", "M10008A"}},
    {"Battle_N_Destroyer", {"M10020A"}},
    {"Battle_N_Goblin", {"M10003A"}},
    {"Battle_N_Gunner", {"M10014A", "M10014B"}},
    {"Battle_N_Gunner_U", {"M11003A"}},
    {"Battle_N_Mushroom", {"M10005A"}},
    {"Battle_N_Ice", {"M10010B"}},
    {"Battle_N_Supply", {"M10011A"}},
    {"Battle_N_Radio", {"M10012A", "M10012B", "M10012C", "M10012D", "M10012E", "M10012F"}},
    {"Battle_N_RemoteBomb", {"M10018A"}},
    {"Battle_N_RemoteBomb_B", {"M13002A"}},
    {"Battle_N_Yeti", {"M10009A"}},
    {"Battle_E_Bazooka", {"M30081A"}},
    {"Battle_E_Destroyer", {"M30071A"}},
    {"Battle_E_Gunner", {"M30001A"}},
    {"Battle_E_OrcTank", {"M30061A", "M30061B", "M30061C"}},
    {"Battle_E_Supply", {"M10011A", "M30011B"}},
    {"Battle_E_Radio", {"M10012A", "M10012B", "M10012E", "M10012F", "M30091A", "M30091B"}},
    {"Battle_E_Yeti", {"M30051A", "M30051B"}},
}};

#pragma once
// Reads the run levels of a character: experience to leave each level, stat points, and
// the grenade, missile, bombing and chain-kill values of the level.

#include "data/records/CharLvInfo.h"

class CHAR_LV_INFO {
public:
    static CharLvInfoTable* Table();
    static int Total();

    // The row of the level. With `checkLast`, a level at or above the table's highest
    // gives the highest row (found once per table set, by CharLv, and kept as its level).
    static const CharLvInfo* Get(int lv, bool checkLast);
    // The table's highest level (0 for an empty or missing table): levels above it have no row.
    static int HighestLevel();

    // The column of the capped row of the level; 0 (logged once) for an empty table.
    static int GetGrenadeDamage(int lv);
    static int GetMissileDamage(int lv);
    static int GetBombingDamage(int lv);

    // Experience still needed at `curLevel`: its RequirementExp minus `curExp`, looked up
    // exactly; 0 for a level without a row.
    static int GetNeedExp(int curLevel, int curExp);
    // The stat points granted from level 2 through `targetLevel`; levels without a row
    // add nothing.
    static int GetTotalPoint(int targetLevel);
};

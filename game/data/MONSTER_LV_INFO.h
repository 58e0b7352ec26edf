#pragma once
// Reads the monster level table: the scaling of one monster kind at one level.

#include "data/records/MonsterLvInfo.h"

class MONSTER_LV_INFO {
public:
    static MonsterLvInfoTable* Table();
    static int Total();
    // The first row, in file order, of that kind and level; null when none. Scans the
    // rows: it runs when a monster is made, never per frame.
    static const MonsterLvInfo* Get(eMonsterType type, int level);
};

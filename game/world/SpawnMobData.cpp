/*
 * Asks the monster table by MobID on each call; Level plays no part in the answer.
 */
#include "world/SpawnMobData.h"

#include "data/MONSTER_INFO.h"

bool SpawnMobData::IsMob() const {
    return MONSTER_INFO::IsMob(MobID);
}

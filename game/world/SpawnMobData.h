#pragma once
// One monster a wave spawns: its id and level.

#include <string>
#include <utility>

class SpawnMobData {
public:
    SpawnMobData(std::string mobID, int level) : MobID(std::move(mobID)), Level(level) {}

    // Whether the monster row is a fighting monster (normal, elite or boss).
    bool IsMob() const;

    std::string MobID;
    int Level = 0;
};

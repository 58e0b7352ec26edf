#pragma once
// Reads the spawn waves of the stages.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "data/records/StageInfo.h"
#include "world/SpawnMobData.h"

class STAGE_INFO {
public:
    static StageInfoTable* Table();
    static int Total();

    // The waves of a stage by wave number, in ascending order, in a new map; of two rows
    // with one wave number the later in the file stays. Empty for a stage without rows and
    // for an empty id (a wave whose stage cell is empty belongs to no stage).
    static std::map<int, const StageInfo*> Get(std::string_view stageID);
    // The monsters of a wave's slots 1 to 10, in slot order, leaving out slots that give
    // none. Random groups are drawn anew on every call.
    static std::vector<SpawnMobData> GetSpawnMobDatas(const StageInfo& data);
    // The monster of that id at that level; an id that names no monster is taken as a
    // random group and drawn once (a group that draws another group gives none).
    static std::optional<SpawnMobData> CreateSpawnMobData(std::string_view id, int level);
};

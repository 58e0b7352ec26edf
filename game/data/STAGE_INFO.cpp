/*
 * Builds the waves of a stage and the monsters of each wave. Get collects a stage's rows into a
 * map keyed by SpawnOrder; GetSpawnMobDatas then turns one such row into a spawn list, resolving
 * each slot through CreateSpawnMobData. Random groups are drawn during that step, so two calls on
 * the same row can give different monsters.
 */
#include "data/STAGE_INFO.h"

#include <algorithm>
#include <string>

#include "data/MONSTER_INFO.h"
#include "data/RANDMOB_INFO.h"
#include "data/TableAccess.h"

StageInfoTable* STAGE_INFO::Table() {
    return DataManager::Find<StageInfoTable>();
}

int STAGE_INFO::Total() {
    return table_access::Total<StageInfoTable>();
}

std::map<int, const StageInfo*> STAGE_INFO::Get(std::string_view stageID) {
    // An empty cell names no stage, as for maps.
    if (stageID.empty()) {
        return {};
    }
    std::vector<const StageInfo*> rows =
        table_access::Where<StageInfoTable>([stageID](const StageInfo& row) { return row.StageID() == stageID; });
    // Stable, so rows sharing a SpawnOrder keep their relative order and the later one wins in the
    // map below: orders 1, 2, 2 give two waves, the second from the last row.
    std::ranges::stable_sort(rows, {}, [](const StageInfo* row) { return row->SpawnOrder(); });
    std::map<int, const StageInfo*> waves;
    for (const StageInfo* row : rows) {
        waves[row->SpawnOrder()] = row;
    }
    return waves;
}

std::vector<SpawnMobData> STAGE_INFO::GetSpawnMobDatas(const StageInfo& data) {
    const std::pair<std::string, int> slots[] = {
        {data.Monster1ID(), data.Monster1LV()}, {data.Monster2ID(), data.Monster2LV()},
        {data.Monster3ID(), data.Monster3LV()}, {data.Monster4ID(), data.Monster4LV()},
        {data.Monster5ID(), data.Monster5LV()}, {data.Monster6ID(), data.Monster6LV()},
        {data.Monster7ID(), data.Monster7LV()}, {data.Monster8ID(), data.Monster8LV()},
        {data.Monster9ID(), data.Monster9LV()}, {data.Monster10ID(), data.Monster10LV()},
    };
    std::vector<SpawnMobData> mobs;
    for (const auto& [id, level] : slots) {
        // Slots that resolve to no monster are left out, so the list can be shorter than ten and
        // its positions do not match slot numbers.
        if (std::optional<SpawnMobData> mob = CreateSpawnMobData(id, level)) {
            mobs.push_back(std::move(*mob));
        }
    }
    return mobs;
}

std::optional<SpawnMobData> STAGE_INFO::CreateSpawnMobData(std::string_view id, int level) {
    // The monster table is asked first, so an id found in both tables means the monster and causes
    // no draw.
    if (MONSTER_INFO::Get(id) != nullptr) {
        return SpawnMobData(std::string(id), level);
    }
    const std::optional<std::string> drawn = RANDMOB_INFO::Rand(id);
    // The drawn id must itself be a monster: groups are not followed into other groups. The slot's
    // level applies to whichever monster is drawn.
    if (drawn && MONSTER_INFO::Get(*drawn) != nullptr) {
        return SpawnMobData(*drawn, level);
    }
    return std::nullopt;
}

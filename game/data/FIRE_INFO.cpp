/*
 * Groups the fire-pattern rows by id on first use and answers shot queries from that cache: which
 * projectile a row fires, at what angle and from what offset. Get refreshes the cache before each
 * lookup, so callers need not call InitCache first. The spawn count walks from a row to its
 * projectile and on to the pattern that projectile fires, recursing through Get.
 */
#include "data/FIRE_INFO.h"

#include <algorithm>

#include "data/MONSTER_INFO.h"
#include "data/PROJECTILE_INFO.h"
#include "data/TableAccess.h"
#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"

FireInfoTable* FIRE_INFO::Table() {
    return DataManager::Find<FireInfoTable>();
}

int FIRE_INFO::Total() {
    return table_access::Total<FireInfoTable>();
}

FIRE_INFO::Cache& FIRE_INFO::CacheDic() {
    static Cache cache;
    return cache;
}

void FIRE_INFO::InitCache() {
    Cache& cache = CacheDic();
    if (cache.Built && cache.Generation == DataManager::Generation()) {
        return;
    }
    // The old row pointers are dropped before the table is looked up, so none survive even when no
    // table is found.
    cache.Patterns.clear();
    const FireInfoTable* table = Table();
    // Finding the table may build the registry, so the generation is read after it.
    cache.Generation = DataManager::Generation();
    // Set before the null test, so a missing table counts as an empty cache and is not searched
    // for again until the generation changes.
    cache.Built = true;
    if (table == nullptr) {
        return;
    }
    for (const FireInfo& row : table->DataList()) {
        const std::string id = row.FireID();
        if (id.empty()) {
            engine::Log::Once(engine::LogLevel::Error, "fire-info-no-pattern:" + std::to_string(row.Index),
                              "FireInfo row " + std::to_string(row.Index) + " names no pattern; it is left out");
            continue;
        }
        cache.Patterns[id].push_back(&row);
    }
}

const FIRE_INFO::Pattern& FIRE_INFO::Get(std::string_view id) {
    static const Pattern empty;
    if (id.empty()) {
        return empty;
    }
    InitCache();
    const Cache& cache = CacheDic();
    const auto it = cache.Patterns.find(id);
    // The reference points into the cache, so it must not be kept across a rebuild, which clears
    // the map.
    return it == cache.Patterns.end() ? empty : it->second;
}

const ProjectileInfo* FIRE_INFO::GetProjectile(const FireInfo* data) {
    return data == nullptr ? nullptr : PROJECTILE_INFO::Get(data->ProjectileID());
}

float FIRE_INFO::GetAngle(const FireInfo* data, float control) {
    if (data == nullptr) {
        return 0.0f;
    }
    const float spread = control + 1.0f;
    // Control narrows both the angle and its scatter: Angle 10, AngleRand 5 and control 1 draw
    // from 2.5 to 7.5 degrees, while control 0 leaves 5 to 15.
    return engine::Random::Range((data->Angle - data->AngleRand) / spread, (data->Angle + data->AngleRand) / spread);
}

engine::Vector3 FIRE_INFO::GetLocation(const FireInfo& data, const engine::Vector3& dir) {
    if (data.IsFixLocation) {
        return data.Location;
    }
    const bool right = dir.x >= 0.0f;
    const engine::Vector3 facing = right ? engine::Vector3(1.0f, 0.0f, 0.0f) : engine::Vector3(-1.0f, 0.0f, 0.0f);
    // Mirroring goes with the left facing: for Location (2, 1, 0) and dir (-1, 0, 0) the turn is
    // nil and the offset is (-2, 1, 0), still above the shooter.
    const engine::Vector3 v = right ? data.Location : engine::Vector3(-data.Location.x, data.Location.y, 0.0f);
    return engine::Quaternion::FromToRotation(facing, dir) * v;
}

int FIRE_INFO::GetSpawnCount(std::span<const FireInfo* const> rows, int& visits) {
    std::vector<std::string> path;
    return SpawnCount(rows, visits, path);
}

int FIRE_INFO::SpawnCount(std::span<const FireInfo* const> rows, int& visits, std::vector<std::string>& path) {
    ++visits;
    if (rows.empty()) {
        return 0;
    }
    // The rows of one list belong to one pattern: it is on the path while they are counted.
    path.push_back(rows.front() ? rows.front()->FireID() : std::string());
    int count = 0;
    for (const FireInfo* row : rows) {
        if (row == nullptr) {
            continue;
        }
        if (const ProjectileInfo* projectile = GetProjectile(row)) {
            const std::string next = projectile->ExAddFireID();
            // Only patterns on the current branch are refused. Two rows that both lead to a
            // pattern spawning 2 monsters add 4, because the path entry is popped after each
            // count. An empty next id still recurses, raising visits by one and adding 0.
            if (!next.empty() && std::ranges::find(path, next) != path.end()) {
                engine::Log::Once(engine::LogLevel::Error, "fire-info-cycle:" + next,
                                  "fire pattern " + next + " fires itself again through its projectiles; counted once");
            } else {
                count += SpawnCount(Get(next), visits, path);
            }
        }
        if (MONSTER_INFO::Valid(row->MonsterID())) {
            ++count;
        }
    }
    path.pop_back();
    return count;
}

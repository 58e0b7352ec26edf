#pragma once
// Reads the fire-pattern table. A pattern is every row of one FireID, in file order; the
// patterns are grouped once into a cache that every shot reads. The cache holds rows of
// the registry that built it and is rebuilt when the registry registers new tables (a
// restart through "Load"), so it never hands out a row of tables that are gone.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/records/FireInfo.h"
#include "engine/base/Vector3.h"

class ProjectileInfo;

class FIRE_INFO {
public:
    using Pattern = std::vector<const FireInfo*>;

    static FireInfoTable* Table();
    static int Total();

    // Groups the rows by pattern id unless the cache already holds the current tables. A
    // row without a pattern id belongs to no pattern: it is left out and logged.
    static void InitCache();
    // The rows of the pattern, in file order: the cache's own list, shared by every
    // caller. An empty id or a pattern without rows gives an empty list. Builds the cache
    // first when it does not hold the current tables.
    static const Pattern& Get(std::string_view id);

    // The projectile the row fires; none for a null row.
    static const ProjectileInfo* GetProjectile(const FireInfo* data);
    // One uniform draw over [(Angle - AngleRand) / (control + 1), (Angle + AngleRand) /
    // (control + 1)] degrees; 0 without a draw for a null row.
    static float GetAngle(const FireInfo* data, float control);
    // The start offset for an aim direction: Location as it stands when it is fixed;
    // otherwise Location (facing right, dir x >= 0) or Location mirrored in x with z
    // dropped (facing left), turned by the shortest rotation from the facing onto dir.
    static engine::Vector3 GetLocation(const FireInfo& data, const engine::Vector3& dir);

    // How many monsters the rows spawn: each row naming a monster counts 1, and a row whose
    // projectile exists adds the count of the pattern that projectile fires when it ends
    // (ExAddFireID). `visits` rises by one for every list counted, nested ones included. A
    // pattern that leads back to one already being counted adds nothing and is logged
    // (the packer refuses such content), so the count always ends.
    static int GetSpawnCount(std::span<const FireInfo* const> rows, int& visits);

private:
    static int SpawnCount(std::span<const FireInfo* const> rows, int& visits, std::vector<std::string>& path);

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Cache {
        bool Built = false;
        unsigned Generation = 0;
        std::unordered_map<std::string, Pattern, TextHash, std::equal_to<>> Patterns;
    };
    static Cache& CacheDic();
};

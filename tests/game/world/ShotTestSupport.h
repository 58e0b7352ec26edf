#pragma once
// Shots among characters of the test rig: fixture tables written by column name, fighters
// of a side with a projectile receiver, a small registry behind the shots' searches, and
// fixed physics steps of exactly 1/64 s (so elapsed times compare exactly).

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../characters/CharTestSupport.h"
#include "../data/DataTestSupport.h"
#include "core/GameCtrl.h"
#include "core/Pool_World.h"
#include "core/SecureConverter.h"
#include "data/TableSchema.h"
#include "data/records/CommonInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "world/Bullet.h"
#include "world/BulletCollider.h"
#include "world/FireData.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"

namespace shot_test {

inline constexpr float kStep = 1.0f / 64.0f;

using Cells = std::initializer_list<std::pair<const char*, std::string>>;

// One row of a record, its cells given by column name; the rest empty.
inline std::string Row(const char* record, Cells cells) {
    const DataTableSchema* schema = FindDataTableSchema(record);
    EXPECT_NE(schema, nullptr) << record;
    if (schema == nullptr) return {};
    std::vector<std::string> row(schema->Columns.size());
    for (const auto& cell : cells) {
        const std::string_view name = cell.first;
        const std::string& text = cell.second;
        const auto it = std::find_if(schema->Columns.begin(), schema->Columns.end(),
                                     [name](const auto& column) { return column.Name == name; });
        EXPECT_NE(it, schema->Columns.end()) << record << " has no column " << name;
        if (it != schema->Columns.end()) row[static_cast<std::size_t>(it - schema->Columns.begin())] = text;
    }
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) line += (i == 0 ? "" : "|") + row[i];
    return line + "\n";
}

// A fighter of a side: team 1 is the player's side, 0 the monsters'.
class Fighter : public char_test::TestChar {
public:
    int team = 0;
    std::vector<int> explosionKills;
    std::vector<std::pair<engine::Vector3, float>> pushes;  // knockback direction and power

    int TeamID() const override { return team; }
    void OnAttackExplosion(Projectile* projectile, int killCount) override {
        (void)projectile;
        explosionKills.push_back(killCount);
    }
};

class ShotFixture : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        SecureConverter::XorCode();
        GameCtrl::Reset();
        engine::Time::SetFixedDeltaTime(kStep);
        RegisterShotTemplates();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        ShotHooks::Reset();
        Projectile::ClearArea();
        // the registry's searches over the fighters made here, nearest first
        ShotHooks::Get().FindEnemies = [this](const engine::Vector3& pos, float range, int notTeam,
                                              std::vector<BaseChar*>& out) {
            Find(pos, range, out, [notTeam](const Fighter& f) { return f.TeamID() != notTeam; }, true);
        };
        ShotHooks::Get().FindAround = [this](const engine::Vector3& pos, float range, std::vector<BaseChar*>& out) {
            Find(pos, range, out, [](const Fighter&) { return true; }, false);
        };
    }
    void TearDown() override {
        ShotHooks::Reset();
        Projectile::ClearArea();
        tables_.reset();
        CharFixture::TearDown();
    }

    // The test's tables: weapons, fire patterns and projectiles (and the common row the
    // last-hit effect reads).
    void Tables(const std::string& weapons, const std::string& fires, const std::string& projectiles,
                const std::string& monsters = "") {
        tables_.reset();
        tables_.emplace(data_test::Tables(data_test::TableFromRows<WeaponInfoTable>(weapons),
                                          data_test::TableFromRows<FireInfoTable>(fires),
                                          data_test::TableFromRows<ProjectileInfoTable>(projectiles),
                                          data_test::TableFromRows<MonsterInfoTable>(monsters),
                                          data_test::TableFromRows<CommonInfoTable>("LAST_HITFX_SCALE|1.5")));
    }

    // A fighter of the side at pos with a receiver on its trigger collider.
    Fighter* Spawn(const std::string& name, int team, const engine::Vector3& pos, int health = 100,
                   float defense = 0.0f) {
        Fighter* f = Make<Fighter>(name, health);
        f->team = team;
        CharStatData stat = *f->CharStatData();
        stat.IsMob = team == 0;
        stat.Defense = defense;
        f->SetCharStatData(stat);
        f->gameObject()->SetTag(team == 0 ? "char" : "main");
        f->gameObject()->AddComponent<BulletCollider>();
        f->LoadCollider();
        f->SetPos(pos);
        fighters_.push_back(f);
        return f;
    }

    static void Steps(int count) { engine::Headless::StepFrames(count, kStep); }

    std::vector<Fighter*> fighters_;

private:
    template <typename Filter>
    void Find(const engine::Vector3& pos, float range, std::vector<BaseChar*>& out, Filter filter, bool byCenter) {
        std::vector<std::pair<float, BaseChar*>> found;
        for (Fighter* f : fighters_) {
            if (!f->gameObject()->activeInHierarchy() || !f->IsValid() || !f->IsLive() || !filter(*f)) continue;
            const engine::Vector3 at = byCenter ? f->Center() : f->Trans->position();
            const float d = engine::Vector3::Distance(pos, at);
            if (d <= f->Radius() + range) found.emplace_back(d, f);
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [d, c] : found) out.push_back(c);
    }

    std::optional<data_test::ScopedTables> tables_;
};

}  // namespace shot_test

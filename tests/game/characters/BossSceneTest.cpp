// Each boss fighting the player on the forest field, drawn off-screen from its shipped row and
// made as the game makes it; the scene primes the boss for its signature move (its health at a
// threshold, or its counters where the move comes by rotation), runs until that move is in the
// air and keeps the frame as build/boss-<name>.png.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/bosses/Monster_Battle_B_Bazooka.h"
#include "characters/bosses/Monster_Battle_B_Cactus.h"
#include "characters/bosses/Monster_Battle_B_ColaOgre.h"
#include "characters/bosses/Monster_Battle_B_Destroyer.h"
#include "characters/bosses/Monster_Battle_B_HeavyG_1.h"
#include "characters/bosses/Monster_Battle_B_Ice.h"
#include "characters/bosses/Monster_Battle_B_LichKing.h"
#include "characters/bosses/Monster_Battle_B_Mushroom.h"
#include "characters/bosses/Monster_Battle_B_OrcLord.h"
#include "characters/bosses/Monster_Battle_B_Supply.h"
#include "game/characters/MonsterFieldSupport.h"

namespace {

using engine::Vector3;
using C = eAnimClipType;

struct BossScene {
    const char* name;
    const char* row;
    // its health share at the start, in percent
    int health;
    // counters set for a move that comes by rotation
    std::function<void(EnemyChar&)> prime;
    // the moment kept: the move in the air
    std::function<bool(const EnemyChar&)> moment;
};

template <typename Boss>
std::function<void(EnemyChar&)> Prime(std::function<void(Boss&)> set) {
    return [set](EnemyChar& e) {
        auto* boss = dynamic_cast<Boss*>(&e);
        ASSERT_NE(boss, nullptr);
        set(*boss);
    };
}

using monster_field::MonsterField;

std::function<bool(const EnemyChar&)> During(C clip, float after) {
    return [clip, after](const EnemyChar& e) { return MonsterField::Playing(&e, clip, after); };
}

std::function<bool(const EnemyChar&)> Either(C clip, float after, C other, float otherAfter) {
    return [=](const EnemyChar& e) {
        return MonsterField::Playing(&e, clip, after) || MonsterField::Playing(&e, other, otherAfter);
    };
}

// a run of steps of the clip, after of its current step played, with at most left steps of
// the clip still queued
std::function<bool(const EnemyChar&)> Volley(C clip, std::size_t left, float after = 0.0f) {
    return [clip, left, after](const EnemyChar& e) {
        std::size_t queued = 0;
        for (const PlayFireData& step : e.PlayFireDatas) queued += step.ClipType == clip;
        return MonsterField::Playing(&e, clip, after) && queued <= left;
    };
}

class BossSceneTest : public MonsterField, public testing::WithParamInterface<BossScene> {};

TEST_P(BossSceneTest, TheBossPlaysItsSignatureMove) {
    const BossScene& scene = GetParam();
    data_test::ShippedTables tables;
    ASSERT_TRUE(OpenField());
    AddPlayer({-2.2f, -0.4f, 0});
    EnemyChar* boss = AddMonster(scene.row, {2.4f, 0.4f, 0});
    ASSERT_NE(boss, nullptr);
    boss->HP = boss->MaxHP * scene.health / 100;
    if (scene.prime) scene.prime(*boss);
    const int before = CharManager::Inst()->Count();
    const bool summons = std::string(scene.name) == "general_1";
    const std::string file = std::string("boss-") + scene.name + ".png";
    EXPECT_TRUE(Capture(file.c_str(), [&] {
        return summons ? CharManager::Inst()->Count() > before : scene.moment(*boss);
    }, 2400, summons ? 20 : 2)) << scene.name;
    EXPECT_TRUE(boss->IsLive());
}

const BossScene kScenes[] = {
    {"bazooka", "21009", 30, nullptr, During(C::Atk_2, 1.65f)},
    {"cactus", "21003", 100, Prime<Monster_Battle_B_Cactus>([](auto& b) { b.BaseFire_Count = 2; }),
     Either(C::Atk_1, 1.0f, C::Atk_2, 1.8f)},
    {"colaogre", "21006", 100, Prime<Monster_Battle_B_ColaOgre>([](auto& b) { b.MainFire_Count = 3; }),
     Either(C::Atk_1, 0.3f, C::Atk_2, 1.45f)},
    {"destroyer", "21008", 100, Prime<Monster_Battle_B_Destroyer>([](auto& b) { b.BaseFire_Count = 2; }),
     During(C::Throw, 0.45f)},
    {"general", "21002", 30, nullptr, Volley(C::Atk, 6)},
    {"general_1", "21010", 60, nullptr, nullptr},
    {"heavyg", "20001", 35, nullptr, Volley(C::Atk, 12)},
    {"heavyg_1", "21001", 100, Prime<Monster_Battle_B_HeavyG_1>([](auto& b) { b.MainFire_Count = 2; }),
     Volley(C::Atk_2, 2)},
    {"ice", "21005", 100, Prime<Monster_Battle_B_Ice>([](auto& b) { b.BaseFire_Count = 3; }),
     During(C::Atk_2, 0.65f)},
    {"lichking", "20006", 70, Prime<Monster_Battle_B_LichKing>([](auto& b) { b.Summon_Count = 1; }),
     During(C::Atk_2, 2.3f)},
    {"orclord", "20003", 45, Prime<Monster_Battle_B_OrcLord>([](auto& b) { b.MainFire_Count = 1; }),
     During(C::Atk_1, 0.6f)},
    {"mushroom", "21007", 100, Prime<Monster_Battle_B_Mushroom>([](auto& b) { b.BaseFire_Count = 3; }),
     During(C::Atk_3, 1.1f)},
    {"necro", "20005", 70, nullptr, During(C::Atk_2, 2.4f)},
    // its first bombs in the air, the other two throws to come
    {"supply", "21004", 100, Prime<Monster_Battle_B_Supply>([](auto& b) { b.MainFire_Count = 3; }),
     Volley(C::Atk_1, 3, 0.45f)},
    {"reddragon", "20007", 45, nullptr, During(C::Victory, 2.55f)},
    {"wyvern", "20004", 45, nullptr, During(C::Victory, 0.4f)},
};

INSTANTIATE_TEST_SUITE_P(Bosses, BossSceneTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<BossScene>& info) { return std::string(info.param.name); });

}  // namespace

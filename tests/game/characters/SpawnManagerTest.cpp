// The wave spawner on a small fixture: waves by order and delay, early waves by RemainMob,
// the position search's grid and keep-out square, counting and uncounting (summons too),
// the boss then its survivors, every stage ending, and the hand-over to the stage flow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharManager.h"
#include "characters/SpawnManager.h"
#include "core/Pool_World.h"
#include "data/MONSTER_INFO.h"
#include "data/records/CharSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/StageInfo.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "world/GameUtil.h"
#include "world/MobBuilders.h"
#include "world/PlayData.h"
#include "world/PoolTemplates.h"
#include "world/ShotHooks.h"

namespace {

using data_test::Lines;
using data_test::Row;
using engine::Rect;
using engine::Vector3;

// The three template names registered in SetUp share this one component, so monsters differ by
// their table rows and by the builder MobBuilders runs for their class.
class Mob final : public char_test::TestChar {};

// a monster row: id, kind and behaviour "Walk"; a look row of class EnemyChar or ObjectChar
std::string Monster(const std::string& id, const std::string& kind) {
    // Cell 5 is the name SetUp registers a template for, with Monster_ in front; a new name here
    // calls for a template of its own.
    return Row(80, {{0, id}, {1, kind}, {3, "txt_" + id}, {5, "Battle_N_Goblin"}, {23, "100"}});
}
std::string Look(const std::string& id, const std::string& charClass) { return Row(9, {{0, id}, {1, charClass}}); }

// a wave row: stage, order, random?, location, keep-out, RemainMob, delay, type, count, monsters
std::string Wave(int index, const std::string& stage, int order, bool random, const std::string& at, int keepOut,
                 int remain, float delay, const std::string& type, std::vector<std::string> mobs) {
    // Ten fixed cells come first; the count in cell 9 is taken from the list, so the two can't
    // disagree.
    std::vector<std::pair<std::size_t, std::string>> cells = {
        {0, std::to_string(index)}, {1, stage}, {2, std::to_string(order)}, {3, random ? "True" : "False"},
        {4, at}, {5, std::to_string(keepOut)}, {6, std::to_string(remain)}, {7, std::to_string(delay)},
        {8, type}, {9, std::to_string(mobs.size())}};
    // A monster takes two cells from 10 on: the first fills 10 and 11, the third 14 and 15. A row
    // of 30 cells has room for ten monsters, the last in 28 and 29.
    for (std::size_t i = 0; i < mobs.size(); ++i) {
        cells.push_back({10 + 2 * i, mobs[i]});
        cells.push_back({11 + 2 * i, "1"});
    }
    return Row(30, cells);
}

// One call of the arrow hook, kept by the target's id and not by pointer, so the record doesn't
// depend on what later becomes of the character.
struct Arrow {
    std::int64_t to;
    bool boss;
};

// Runs the real spawner and character manager and takes over their outward effects through hooks,
// which write into the fields at the end of the class. A test starts a stage, steps frames, kills
// monsters, then compares the counts with those records.
class SpawnManagerTest : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        // The hooks are static and outlive a test, so they are cleared here, before the managers
        // are made, as well as in TearDown.
        CharManager::ResetHooks();
        SpawnManager::ResetHooks();
        ShotHooks::Reset();
        // A fixed seed makes the random positions repeat from run to run.
        engine::Random::InitState(39);
        for (const char* name : {"Mob", "Monster_Battle_N_Goblin", "ObjectChar"}) {
            engine::Resources::RegisterTemplate(name, [](engine::GameObject& root) {
                root.AddComponent<engine::SortingGroup>();
                root.AddComponent<Mob>();
            });
        }
        MobBuilders::RegisterClass("EnemyChar", [](BaseChar& c, const MonsterInfo& row, int) {
            CharStatData stat;
            // The id must be in the stats: AsEnemy below looks up the monster's kind by it, and
            // the summons test finds its orc by it.
            stat.ID = row.MonsterID();
            stat.IsMob = true;
            stat.Health = 100;
            stat.Radius = 0.4f;
            stat.Height = 1.2f;
            c.SetCharStatData(stat);
            c.InitChar();
        });
        // This builder sets no stats, and AsEnemy turns away a character without them.
        MobBuilders::RegisterClass("ObjectChar", [](BaseChar&, const MonsterInfo&, int) {});
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        CharManager::RegisterTemplate();
        SpawnManager::RegisterTemplate();
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // Inst() without checking it.
        ASSERT_NE(CharManager::Inst(), nullptr);
        ASSERT_NE(SpawnManager::Inst(), nullptr);

        SpawnManager::Hooks& hooks = SpawnManager::GetHooks();
        // the fixture's monsters are test characters: the counted kind is a character of a
        // fighting or summoned row, not a battle object
        hooks.AsEnemy = [](BaseObject* made) -> BaseChar* {
            // The order of the conditions matters: the cast gives null for null or for another
            // kind of object, and the stats may be unset, so both are checked before the id is
            // read. A null result keeps the object out of the spawner's counts.
            auto* c = dynamic_cast<BaseChar*>(made);
            return c && c->CharStatData() && !MONSTER_INFO::IsObj(c->CharStatData()->ID) ? c : nullptr;
        };
        hooks.PlayBGM = [this](const std::string& clip) { music.push_back(clip); };
        hooks.CreateArrow = [this](BaseChar&, BaseChar& to, bool boss) { arrows.push_back({to.Id, boss}); };
        hooks.ClearArrows = [this] { arrows.clear(); };
        // Calling done at once runs the next step of the ending inside this call, so a whole
        // ending fits in one frame. Without the call the flow would stop at "clear".
        hooks.ShowClear = [this](std::function<void()> done) {
            flow.push_back("clear");
            done();
        };
        hooks.ShowNextStage = [this](float time, std::function<void()> done) {
            flow.push_back("next " + std::to_string(static_cast<int>(time)));
            done();
        };
        hooks.GameClear = [this] { flow.push_back("game clear"); };
        hooks.ReloadStage = [this] { flow.push_back("reload"); };
        hooks.ShakeCounter = [this] { ++shakes; };
    }
    void TearDown() override {
        // The hooks hold this fixture's address, so they have to be dropped before it is
        // destroyed.
        SpawnManager::ResetHooks();
        CharManager::ResetHooks();
        ShotHooks::Reset();
        MobBuilders::Clear();
        CharFixture::TearDown();
    }

    // The caller keeps the result in a local for the whole test, since the tables are scoped to
    // its lifetime. The four monsters have a row in both the monster and the look table; an id in
    // neither, such as "ghost", is unknown to the spawner.
    static std::unique_ptr<data_test::ScopedTables> Tables(std::initializer_list<std::string> waves) {
        return std::make_unique<data_test::ScopedTables>(data_test::Tables(
            data_test::TableFromRows<MonsterInfoTable>(Lines({Monster("orc", "Nomal"), Monster("chief", "Elite"),
                                                              Monster("king", "Boss"), Monster("rock", "Object")})),
            data_test::TableFromRows<CharSubInfoTable>(Lines({Look("orc", "EnemyChar"), Look("chief", "EnemyChar"),
                                                              Look("king", "EnemyChar"), Look("rock", "ObjectChar")})),
            data_test::TableFromRows<StageInfoTable>(Lines(waves))));
    }

    static SpawnManager& Spawner() { return *SpawnManager::Inst(); }
    // the counted monsters alive, in id order
    static std::vector<BaseChar*> Alive() {
        std::vector<BaseChar*> alive;
        for (BaseChar* c : CharManager::Inst()->All()) {
            // The main character is the one exclusion; whether a character is counted isn't
            // checked, so a test that mixes kinds must still pick its monster by stats.
            if (c != CharManager::MainCharInst()) alive.push_back(c);
        }
        return alive;
    }
    // the player character, on the player's side, at pos
    static BaseChar* Player(const Vector3& pos) {
        BaseChar* player = CharManager::CreateFromTemplate("Mob", pos);
        CharStatData stat;
        stat.ID = "player";
        stat.Height = 1.2f;
        player->SetCharStatData(stat);
        player->InitChar();
        // Once set as main, the player is skipped by Alive, and so KillAll spares it.
        CharManager::Inst()->SetMain(player);
        return player;
    }
    // an enemy's death as the enemy reports it
    static void Kill(BaseChar* c) {
        // The report goes out before the character leaves play. Remove without a report is a
        // separate path, which the summons test covers.
        Spawner().DespawnMob(c->Id);
        c->Remove();
    }
    static void KillAll() {
        // Alive returns a copy, so removing characters doesn't disturb the loop.
        for (BaseChar* c : Alive()) Kill(c);
    }
    // frames until game time reaches t
    static void Until(float t) {
        while (engine::Time::time() < t) Frames(1);
    }

    std::vector<std::string> music;
    // ClearArrows empties this list, so it holds the arrows made since the last clearing.
    std::vector<Arrow> arrows;
    // The steps of a stage's ending in call order, so one comparison checks both which steps ran
    // and their sequence.
    std::vector<std::string> flow;
    int shakes = 0;
};

// Wave 2 is brought by its delay and wave 3 by the falling count. The row of stage "T" is there to
// be ignored: the total of 5 is 2 + 1 + 2 from the waves of "S".
TEST_F(SpawnManagerTest, WavesComeByOrderAfterTheirDelayOrEarlyByRemainMob) {
    auto tables = Tables({
        Wave(1, "S", 1, false, "(3, 1, 0)", 0, 0, 0, "Group", {"orc", "orc"}),
        Wave(2, "S", 2, false, "(0, 0, 0)", 0, 0, 3, "Random", {"orc"}),  // RemainMob 0: delay or all dead
        Wave(3, "S", 3, false, "(0, 0, 0)", 0, 1, 5, "Random", {"orc", "orc"}),  // early at one left
        Wave(4, "T", 1, false, "(0, 0, 0)", 0, 0, 0, "Random", {"orc"}),
    });
    Spawner().PlaySpawnOrder("S");
    // No frame has run yet: the first wave is placed inside PlaySpawnOrder itself.
    EXPECT_EQ(Spawner().SpawnedMobCount, 2);
    EXPECT_EQ(Spawner().TotalMobCount(), 5) << "every wave's drawn records";
    ASSERT_EQ(Alive().size(), 2u);
    EXPECT_EQ(Alive()[0]->transform()->position(), Vector3(3, 1, 0)) << "a group's first at the location";
    const float off = (Alive()[1]->transform()->position() - Vector3(3, 1, 0)).magnitude();
    EXPECT_GE(off, 1.0f - 1e-4f);
    EXPECT_LE(off, 1.5f + 1e-4f) << "the others on a circle of radius 1 to 1.5";

    // Thirty frames are half a second, well short of the delay.
    Frames(30);
    EXPECT_EQ(Spawner().SpawnedMobCount, 2) << "wave 2 waits for its 3 s";
    Until(3.0f);
    Frames(1);
    EXPECT_EQ(Spawner().SpawnedMobCount, 3) << "wave 2 after its delay";
    // StageMobOrder is the order of the wave being waited for, not of the last one placed.
    EXPECT_EQ(Spawner().StageMobOrder, 3);

    // Three orcs less one is 2, above the limit of 1. The next death leaves 1, and wave 3 adds two
    // to make 3. These few frames are far shorter than its 5 s delay, so the count must be the
    // cause.
    Kill(Alive()[0]);
    Frames(2);
    EXPECT_EQ(Spawner().SpawnedMobCount, 2) << "two left: above wave 3's RemainMob 1";
    Kill(Alive()[0]);
    Frames(1);
    EXPECT_EQ(Spawner().SpawnedMobCount, 3) << "one left: wave 3 comes early";
    EXPECT_EQ(Spawner().NextStageData, nullptr);
    // The five drawn at the start less the two killed; placing a wave doesn't change the total, as
    // its monsters were already in it.
    EXPECT_EQ(Spawner().TotalMobCount(), 3);
    EXPECT_EQ(shakes, 2);
}

TEST_F(SpawnManagerTest, RemainMobZeroWaitsForTheDelayOrForEveryMonsterToFall) {
    auto tables = Tables({
        Wave(1, "S", 1, false, "(0, 0, 0)", 0, 0, 0, "Random", {"orc", "orc"}),
        Wave(2, "S", 2, false, "(0, 0, 0)", 0, 0, 100, "Random", {"orc"}),
    });
    Spawner().PlaySpawnOrder("S");
    Kill(Alive()[0]);
    Frames(5);
    EXPECT_EQ(Spawner().StageMobOrder, 2) << "one still stands";
    Kill(Alive()[0]);
    Frames(1);
    EXPECT_EQ(Spawner().StageMobOrder, 3) << "none left: wave 2 at once";
    EXPECT_EQ(Spawner().SpawnedMobCount, 1);
}

TEST_F(SpawnManagerTest, SummonsAndStrayCharactersAreCountedOnlyAsTheyAreUncounted) {
    auto tables = Tables({Wave(1, "S", 1, false, "(0, 0, 0)", 0, 0, 0, "Random", {"orc", "ghost", "rock"})});
    Spawner().PlaySpawnOrder("S");
    EXPECT_EQ(Spawner().SpawnedMobCount, 1) << "an unknown id is dropped, a battle object is not counted";
    EXPECT_EQ(Spawner().TotalMobCount(), 1);

    // a shot whose fire row names a monster summons it through the spawner
    ASSERT_TRUE(ShotHooks::Get().SpawnMob);
    ShotHooks::Get().SpawnMob("orc", 1, {1, 0, 0});
    EXPECT_EQ(Spawner().SpawnedMobCount, 2);
    // A summon belongs to no wave, so it raises the total as well as the count on the field, and
    // its death lowers both.
    EXPECT_EQ(Spawner().TotalMobCount(), 2);
    BaseChar* summon = Alive().back();
    Kill(summon);
    EXPECT_EQ(Spawner().SpawnedMobCount, 1);
    EXPECT_EQ(Spawner().TotalMobCount(), 1);
    Spawner().DespawnMob(summon->Id);
    EXPECT_EQ(Spawner().SpawnedMobCount, 1) << "a second report uncounts nothing";

    // a counted monster gone back to its pool without a report is uncounted all the same
    BaseChar* orc = nullptr;
    for (BaseChar* c : Alive()) {
        // The stats are checked first because the rock's builder gives it none.
        if (c->CharStatData() && c->CharStatData()->ID == "orc") orc = c;
    }
    ASSERT_NE(orc, nullptr);
    // No DespawnMob here: the spawner has to notice the loss in its own update, hence the frame
    // that follows.
    orc->Remove();
    Frames(1);
    EXPECT_EQ(Spawner().SpawnedMobCount, 0);
    EXPECT_EQ(Spawner().TotalMobCount(), 0);
    EXPECT_EQ(flow, (std::vector<std::string>{"clear", "game clear"})) << "a stage without a boss clears";
}

TEST_F(SpawnManagerTest, TheBossThenTwoSurvivorsThenTheClearAndTheNextStageCountdown) {
    auto tables = Tables({
        Wave(1, "S", 1, false, "(0, 0, 0)", 0, 0, 0, "Random", {"king", "orc", "orc"}),
        Wave(2, "S", 2, false, "(0, 0, 0)", 0, 99, 0, "Random", {"chief"}),  // after the boss's wave
    });
    // A queued order means another stage follows; it turns the ending into a countdown and reload,
    // where the last-stage test, which queues none, gets "game clear".
    PlayData::Inst()->StageOrders.push(2);
    Player({0, 0, 0});
    Spawner().PlaySpawnOrder("S");
    EXPECT_EQ(Spawner().CurState, SpawnManager::eState::Boss);
    ASSERT_NE(Spawner().Boss.get(), nullptr);
    Frames(1);
    EXPECT_EQ(Spawner().SpawnedMobCount, 4) << "the wave after the boss's still comes";
    EXPECT_EQ(Spawner().CurState, SpawnManager::eState::Boss) << "and the state stays on the boss";

    BaseChar* boss = Spawner().Boss.get();
    Kill(boss);
    // Two orcs and the chief remain. The list is a snapshot, so its indexes hold while they are
    // killed; the first death leaves two, which starts the Find state.
    std::vector<BaseChar*> rest = Alive();
    Kill(rest[0]);
    Frames(1);
    EXPECT_EQ(Spawner().CurState, SpawnManager::eState::Find);
    ASSERT_EQ(arrows.size(), 3u) << "the boss's arrow, then one to each survivor";
    EXPECT_TRUE(arrows[0].boss);
    EXPECT_FALSE(arrows[1].boss);
    EXPECT_FALSE(arrows[2].boss);
    EXPECT_TRUE(flow.empty());
    Kill(rest[1]);
    Frames(1);
    EXPECT_TRUE(flow.empty()) << "one is left";
    Kill(rest[2]);
    Frames(1);
    EXPECT_EQ(Spawner().CurState, SpawnManager::eState::End);
    EXPECT_FALSE(Spawner().IsUpdate);
    EXPECT_EQ(flow, (std::vector<std::string>{"clear", "next 15", "reload"})) << "a further stage: the countdown";
    EXPECT_EQ(Spawner().TotalMobCount(), 0);
}

TEST_F(SpawnManagerTest, TheLastStageEndsInTheClearFlowAndAGapInTheWavesIsPassedOver) {
    auto tables = Tables({
        Wave(1, "S", 1, false, "(0, 0, 0)", 0, 0, 0, "Random", {"orc"}),
        Wave(2, "S", 3, false, "(0, 0, 0)", 0, 0, 1, "Random", {"king"}),  // no wave 2
    });
    Spawner().PlaySpawnOrder("S");
    KillAll();
    Frames(1);
    ASSERT_EQ(Spawner().CurState, SpawnManager::eState::Boss) << "wave 3 came in place of the missing 2";
    KillAll();
    // The king falls with no survivors, so the stage ends without a search for the last ones.
    Frames(3);
    EXPECT_EQ(flow, (std::vector<std::string>{"clear", "game clear"}));
}

TEST_F(SpawnManagerTest, StageTenTwoOhOneHidesItsMonstersUnderTheSpawnEffect) {
    auto tables = Tables({
        Wave(1, "10201", 1, false, "(0, 0, 0)", 0, 0, 0, "Random", {"orc"}),
        Wave(2, "S", 1, false, "(0, 0, 0)", 0, 0, 0, "Random", {"orc"}),
    });
    // The second pass is the contrast: same monster and type, another stage id, and the monster is
    // visible from the start.
    for (const char* stage : {"10201", "S"}) {
        SCOPED_TRACE(stage);
        Spawner().PlaySpawnOrder(stage);
        BaseChar* e = Alive().back();
        const bool hidden = std::string(stage) == "10201";
        EXPECT_EQ(e->gameObject()->activeSelf(), !hidden);
        EXPECT_EQ(e->IsSpawning, hidden);
        const float shown = engine::Time::time() + SpawnManager::kSpawnEffectTime;
        // The extra 0.05 s is about three frames, so rounding of the frame times can't leave the
        // check just short of the end.
        Until(shown + 0.05f);
        EXPECT_TRUE(e->gameObject()->activeSelf());
        EXPECT_FALSE(e->IsSpawning);
        EXPECT_TRUE(e->IsUpdate);
        KillAll();
    }
}

// ---- the position search ----

TEST_F(SpawnManagerTest, AnAreaThreeTimesAsWideAsHighStartsFromThreeCells) {
    auto tables = Tables({Wave(1, "S", 1, true, "(0, 0, 0)", 100, 0, 0, "Random", {"orc"})});
    // SetArea takes 1.5 off each side: -16.5 becomes -15, and 33 wide becomes 30.
    Spawner().SetArea(Rect(-16.5f, -6.5f, 33, 13));  // a 30 x 10 area
    EXPECT_EQ(Spawner().Area, Rect(-15, -5, 30, 10));
    // crowd the left and right thirds: the middle third is the emptiest
    Spawner().StageMobDatas.clear();
    // The 30 x 10 area gives three cells 10 wide, split at x -5 and 5. Two orcs stand in each
    // outer cell and none in the middle.
    for (float x : {-12.0f, -11.0f, 11.0f, 12.0f}) Spawner().SpawnMob("orc", 1, {x, 0, 0}, true, eSpawnEffectType::None);
    Spawner().CurStageData = nullptr;
    // A position is random within its cell, so one draw could pass by luck.
    for (int i = 0; i < 20; ++i) {
        const Vector3 p = Spawner().FindSpawnPos();
        EXPECT_GE(p.x, -5.0f);
        EXPECT_LE(p.x, 5.0f) << "in the middle cell";
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST_F(SpawnManagerTest, AKeepOutSquareCoveringMostOfASmallAreaLeavesAStripOutsideIt) {
    // A keep-out of 360 is a square of side 3.6, in hundredths of a unit.
    auto tables = Tables({Wave(1, "S", 1, true, "(0, 0, 0)", 360, 0, 0, "Random", {"orc"})});
    Spawner().SetArea(Rect(-3.5f, -3.5f, 7, 7));  // a 4 x 4 area around the player
    Player({0, 0, 0});
    // Starting the stage puts the wave with this keep-out in force before positions are drawn.
    Spawner().PlaySpawnOrder("S");
    const Vector3 c = CharManager::MainCenter();
    // The square is centred on the character's centre, not its feet. With that centre at x 0 it
    // spans -1.8 to 1.8, leaving strips 0.2 wide at the sides of an area from -2 to 2.
    const Rect keepOut(c.x - 1.8f, c.y - 1.8f, 3.6f, 3.6f);
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = Spawner().FindSpawnPos();
        EXPECT_TRUE(p.x >= -2.0f && p.x <= 2.0f && p.y >= -2.0f && p.y <= 2.0f) << p.x << ", " << p.y;
        // Strict comparisons let a point on the square's edge count as outside.
        const bool inside = p.x > keepOut.xMin() && p.x < keepOut.xMax() && p.y > keepOut.yMin() && p.y < keepOut.yMax();
        EXPECT_FALSE(inside) << p.x << ", " << p.y;
    }
}

// PointOutside is static and draws on nothing but the random source, so no fixture is needed;
// random cells q and squares k take the place of chosen layouts.
TEST(SpawnPointProperty, ThePointLiesInItsCellAndOutsideTheSquareWhenAStripExists) {
    engine::Random::InitState(7);
    int withStrip = 0;
    for (int i = 0; i < 3000; ++i) {
        const Rect q(engine::Random::Range(-10.0f, 10.0f), engine::Random::Range(-10.0f, 10.0f),
                     engine::Random::Range(0.1f, 8.0f), engine::Random::Range(0.1f, 8.0f));
        const float side = engine::Random::Range(0.0f, 10.0f);
        const Rect k(engine::Random::Range(-12.0f, 12.0f), engine::Random::Range(-12.0f, 12.0f), side, side);
        const Vector3 p = SpawnManager::PointOutside(q, k);
        ASSERT_TRUE(p.x >= q.xMin() && p.x <= q.xMax() && p.y >= q.yMin() && p.y <= q.yMax()) << i;
        auto within = [](float v, float lo, float hi) { return v >= lo && v <= hi; };
        const bool yMeets = within(q.yMin(), k.yMin(), k.yMax()) || within(q.yMax(), k.yMin(), k.yMax());
        const bool xMeets = within(q.xMin(), k.xMin(), k.xMax()) || within(q.xMax(), k.xMin(), k.xMax());
        // A strip exists when an edge of k cuts q on one axis while k reaches a border of q on the
        // other. With q 0 to 4 on both axes and k 1 to 5 in x and -1 to 3 in y, x 0 to 1 is free.
        // A k wholly inside q, or covering it, gives no strip by this rule, and then just the cell
        // is checked.
        const bool strip = ((within(k.xMin(), q.xMin(), q.xMax()) || within(k.xMax(), q.xMin(), q.xMax())) && yMeets) ||
                           ((within(k.yMin(), q.yMin(), q.yMax()) || within(k.yMax(), q.yMin(), q.yMax())) && xMeets);
        if (!strip) continue;
        ++withStrip;
        const bool inside = p.x > k.xMin() && p.x < k.xMax() && p.y > k.yMin() && p.y < k.yMax();
        ASSERT_FALSE(inside) << i << ": " << p.x << ", " << p.y;
    }
    // Without this floor, a tenth of the layouts, the strip check could pass by seldom being
    // reached.
    EXPECT_GT(withStrip, 300) << "the layouts reach the strip rule often enough";
}

}  // namespace

// The stage's character registry: ids, creation from templates, the finds, the release at a
// stage change, the three-times-a-second view scan and the off-screen pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharManager.h"
#include "core/Pool_World.h"
#include "core/UtilScreen.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "support/MainCamera.h"
#include "world/PoolTemplates.h"
#include "world/ShotHooks.h"

namespace {

using engine::Vector3;

// a registered character of a side; a mob when its stat id is a shipped normal monster's
class Member final : public char_test::TestChar {
public:
    int team = 0;
    // Counts the releases without passing them on to the base class, so a second release of the
    // same character would show as 2.
    int released = 0;
    // Goes up with each scan that finds the character in view, not just when it enters. That makes
    // it usable as a probe for the frames on which scans run.
    int cameraIns = 0;
    int TeamID() const override { return team; }
    void DestoryAttached() override { ++released; }
    void OnCameraIn() override { ++cameraIns; }
};

class CharManagerTest : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        CharManager::ResetHooks();
        // The shot hooks are cleared before the registry is set up. Done afterwards, the reset
        // would wipe what the registry puts there, and the shot test below relies on those
        // entries.
        ShotHooks::Reset();
        engine::Resources::RegisterTemplate("Monster_Battle_N_Goblin", [](engine::GameObject& root) {
            root.AddComponent<engine::SortingGroup>();
            root.AddComponent<Member>();
        });
        // Leaves the object without any character component, which gives the id test a template
        // that exists but yields no character.
        engine::Resources::RegisterTemplate("Monster_AI_Example", [](engine::GameObject& root) { (void)root; });
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        CharManager::RegisterTemplate();
        ASSERT_NE(CharManager::Inst(), nullptr);
        camera = testing_support::MakeMainCamera(3.6f);
    }
    void TearDown() override {
        // Hooks outlive a single test, and those set in the pointer test refer to its local
        // variables. They must be gone before the next test steps frames.
        CharManager::ResetHooks();
        ShotHooks::Reset();
        CharFixture::TearDown();
    }

    // a goblin-template character set up with a stat block at pos
    static Member* Add(const Vector3& pos, int team = 0, const std::string& statID = "10003") {
        // The cast holds because the goblin template registered in SetUp adds a Member as its
        // character. Another monster kind would need its own template with a Member before it
        // could be used here.
        auto* m = static_cast<Member*>(CharManager::CreateEnemy(eMonsterAI::Battle_N_Goblin, pos));
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        m->team = team;
        CharStatData stat;
        stat.ID = statID;
        // The mob flag follows the side given to Add, while the stat id stays a goblin's unless
        // the caller passes another. The two can disagree: a friend on team 1 still has a goblin's
        // id.
        stat.IsMob = team == 0;
        stat.Health = 100;
        stat.Radius = 0.4f;
        stat.Height = 1.2f;
        // The stat block goes in first, so that the radius and height are known when the character
        // is initialised and its collider is loaded.
        m->SetCharStatData(stat);
        m->InitChar();
        m->LoadCollider();
        return m;
    }
    static CharManager& Registry() { return *CharManager::Inst(); }

    engine::Camera* camera = nullptr;
};

TEST_F(CharManagerTest, IdsCountUpAcrossEveryKindAndAreNeverReused) {
    Member* a = Add({0, 0, 0});
    // An id is taken before it is known whether the creation succeeds. With a at 0, the two
    // failures use up 1 and 2, so b gets 3.
    EXPECT_EQ(CharManager::CreateEnemy(eMonsterAI::AI_Example, {}), nullptr) << "a template without a character";
    EXPECT_EQ(CharManager::CreateFromTemplate("NoSuchTemplate", {}), nullptr);
    Member* b = Add({1, 0, 0});
    EXPECT_EQ(a->Id, 0);
    EXPECT_EQ(b->Id, 3) << "the failed creations used their ids up";
    EXPECT_EQ(Registry().Count(), 2);
    // Deleting id 0 frees its entry but not its number: the next character gets 4, and looking up
    // 0 gives null instead of the newcomer.
    CharManager::DeleteChar(a->Id);
    Member* c = Add({2, 0, 0});
    EXPECT_EQ(c->Id, 4);
    EXPECT_EQ(Registry().Get(0), nullptr);
    EXPECT_EQ(Registry().Count(), 2);
    EXPECT_EQ(c->Trans->position(), Vector3(2, 0, 0));
}

TEST_F(CharManagerTest, TheFindsFilterAndSortAsTheyShould) {
    data_test::ShippedTables tables;
    // The farther one is created first, so the order near, far in the result below can come from
    // sorting by distance but not from the order of creation.
    Member* far = Add({3, 0, 0});
    Member* near = Add({1, 0, 0});
    Member* friendly = Add({0.5f, 0, 0}, 1);
    Member* dead = Add({0.2f, 0, 0});
    dead->HP = 0;
    Member* gone = Add({0.3f, 0, 0});
    // No frame is stepped after this, so the character stays registered and keeps its place. The
    // finds that check validity skip it, while the box find and the mob list still count it.
    gone->DelayRemove(1.0f);  // not valid from now on

    // The last argument is the searcher's own team, so team 1 gets the others and the friend at
    // 0.5 is left out, although it is closer than both results.
    const std::vector<BaseObject*> enemies = Registry().Find(Vector3::zero(), 5.0f, 1);
    ASSERT_EQ(enemies.size(), 2u) << "team 0 only, neither dead nor removed";
    EXPECT_EQ(enemies[0], near);
    EXPECT_EQ(enemies[1], far);
    EXPECT_TRUE(Registry().Find(Vector3::zero(), 0.5f, 1).empty()) << "out of reach: 1 > 0.5 + 0.4";

    // The reach is 1.0 plus the target's radius 0.4, so 1.4 takes in the ones at 0.5 and 1 but not
    // the one at 3. This find ignores teams but still skips the dead and the removed.
    EXPECT_EQ(Registry().Find<BaseChar>(Vector3::zero(), 1.0f, false).size(), 2u) << "near and the friend";
    EXPECT_TRUE(Registry().Find<BaseChar>(Vector3::zero(), 5.0f, true).empty()) << "no scan yet: none in view";

    // The box spans x from 0 to 2 and y from -1 to 1, so the one at 3 lies outside. Unlike the
    // finds by radius, this one picks by side and place without looking at health or validity.
    const engine::Rect box(0, -1, 2, 2);
    EXPECT_EQ(Registry().Find(box, true, false), Registry().Find(box, true, true)) << "isMob does not narrow";
    EXPECT_EQ(Registry().Find(box, true, false).size(), 3u) << "near, dead and gone lie in it";
    EXPECT_EQ(Registry().Find(box, false, false), (std::vector<BaseChar*>{friendly}));
    // The friend is among the five: it has a goblin's stat id, and the list goes by that rather
    // than by team or by the mob flag.
    EXPECT_EQ(Registry().GetRemainMobs().size(), 5u) << "every goblin row, whatever its state";

    EXPECT_EQ(Registry().FindMainChar(Vector3::zero(), 10.0f), nullptr) << "no player";
    Registry().SetMain(friendly);
    EXPECT_EQ(CharManager::MainCharInst(), friendly);
    EXPECT_EQ(Registry().FindMainChar(Vector3::zero(), 0.2f), friendly) << "0.5 <= 0.2 + 0.4";
    friendly->IsSpawning = true;
    EXPECT_EQ(Registry().FindMainChar(Vector3::zero(), 0.2f), nullptr) << "not while it drops in";
    // The player itself stands at x = 0.5, so a zero vector shows that its own position is not
    // used during the drop-in.
    EXPECT_EQ(CharManager::MainCenter(), Vector3::zero()) << "its drop-in: the start point (none without a run)";
}

TEST_F(CharManagerTest, AStageChangeReleasesEveryEnemyOnceAndKeepsThePlayer) {
    Member* player = Add({0, 0, 0}, 1);
    Registry().SetMain(player);
    Member* a = Add({1, 0, 0});
    Member* b = Add({2, 0, 0});
    CharManager::ClearAllEnemys();
    // These checks read a and b after the registry has let them go, so they rely on the objects
    // still existing. No frame is stepped between the clear and the last of these reads.
    EXPECT_EQ(a->released, 1);
    EXPECT_EQ(b->released, 1);
    EXPECT_EQ(player->released, 0);
    EXPECT_EQ(Registry().Count(), 1);
    CharManager::ClearAllEnemys();
    EXPECT_EQ(a->released, 1) << "released once only";

    // The lock is one static flag shared by all characters, with the opposite sense of the
    // argument: update off means locked. It is switched back here so that both directions are
    // covered.
    Registry().SetAllUpdate(false);
    EXPECT_TRUE(BaseChar::Locked);
    Registry().SetAllUpdate(true);
    EXPECT_FALSE(BaseChar::Locked);
}

TEST_F(CharManagerTest, TheScansRunOnEveryThirdOfASecondsFrames) {
    struct Case {
        int rate;
        int interval;
    };
    // The interval is a third of the frame rate in whole frames: 60 gives 20 and 30 gives 10. A
    // rate of 2 would round down to 0 and is held at 1, and -1, meaning no target rate, also gives
    // 1.
    for (const Case& test : {Case{60, 20}, Case{30, 10}, Case{-1, 1}, Case{2, 1}}) {
        engine::Time::SetTargetFrameRate(test.rate);
        EXPECT_EQ(CharManager::ScanInterval(), test.interval) << test.rate;
    }
    engine::Time::SetTargetFrameRate(60);
    Member* seen = Add({0, 0, 0});
    std::vector<int> scanFrames;
    // Any 70 frames in a row contain at least three multiples of 20, so the three scans asked for
    // below are certain wherever the frame count stands at the start.
    for (int i = 0; i < 70; ++i) {
        const int before = seen->cameraIns;
        engine::Headless::StepFrames(1);
        if (seen->cameraIns != before) scanFrames.push_back(engine::Time::frameCount());
    }
    ASSERT_GE(scanFrames.size(), 3u);
    // The scans are tied to the engine's global frame count, not to the frames passed since the
    // character or the registry was created.
    for (int frame : scanFrames) EXPECT_EQ(frame % 20, 0) << frame;
    // The frame rate is an engine-wide setting, so it is put back to no target.
    engine::Time::SetTargetFrameRate(-1);
}

TEST_F(CharManagerTest, ACharacterTouchingTheViewsEdgeIsInView) {
    data_test::ShippedTables tables;
    Member* inside = Add({0, 0, 0});
    Member* touching = Add({0, 0, 0});
    Member* outside = Add({0, 0, 0});
    engine::Headless::StepFrames(2);  // colliders in the world
    const engine::Bounds view = Util::GetCameraBounds(camera, 1.0f, 1.0f);
    // Half the width of the collider's world bounds. With its centre this far right of the view's
    // edge, the body just meets the edge; the 0.05 added for the outside one leaves a clear gap.
    const float radius = touching->CharCollider->bounds().extents.x;
    touching->Trans->SetPosition({view.max().x + radius, 0, 0});
    outside->Trans->SetPosition({view.max().x + radius + 0.05f, 0, 0});
    engine::Headless::StepFrames(2);
    // Scans by hand after the moved colliders have been stepped, so the result does not depend on
    // whether a scheduled scan fell on one of those frames.
    Registry().RecordInCameraEnemys();
    std::vector<BaseChar*> inView;
    for (const auto& c : Registry().InCameraEnemys()) inView.push_back(c.get());
    EXPECT_EQ(inView, (std::vector<BaseChar*>{inside, touching}));
    EXPECT_EQ(Registry().InCameraOnlyMobs().size(), 2u);
    // the stage camera following the player down to the stage's depth sees the same
    camera->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Registry().RecordInCameraEnemys();
    EXPECT_EQ(Registry().InCameraEnemys().size(), 2u) << "the plane alone decides";
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});

    // a monster that left the view since the last scan is not found "in camera"
    touching->Trans->SetPosition({view.max().x + 5.0f, 0, 0});
    // The search centre is the character's new place, so distance is no obstacle. It is found
    // because the in-camera filter reads the list of the last scan, and no frame has run since the
    // move.
    EXPECT_EQ(Registry().Find<BaseChar>(touching->Trans->position(), 1.0f, true).size(), 1u)
        << "still counted from the last scan";
    engine::Headless::StepFrames(2);
    Registry().RecordInCameraEnemys();
    EXPECT_TRUE(Registry().Find<BaseChar>(touching->Trans->position(), 1.0f, true).empty());
}

TEST_F(CharManagerTest, ThePointerShowsAfterFiveSecondsWithoutAMobInViewInTheWavePhase) {
    data_test::ShippedTables tables;
    bool wave = true;
    std::vector<std::string> pointer;
    CharManager::Hooks& hooks = CharManager::GetHooks();
    // The hook reads the local flag each time it is asked, so setting wave to false later changes
    // the phase without setting the hook again.
    hooks.IsWavePhase = [&wave] { return wave; };
    hooks.ShowPointer = [&pointer](BaseChar&, BaseChar& to) { pointer.push_back("show " + std::to_string(to.Id)); };
    hooks.RemovePointer = [&pointer](BaseChar& to) { pointer.push_back("hide " + std::to_string(to.Id)); };
    engine::Time::SetTargetFrameRate(60);
    // The stat id "player" matches no shipped monster. The player stands in the middle of the
    // view, and counted as a mob it would keep the pointer from showing.
    Member* player = Add({0, 0, 0}, 1, "player");
    Registry().SetMain(player);
    Member* away = Add({40, 0, 0});
    // A second mob out of view, farther off, so that naming the first one shows a choice by
    // distance.
    Member* further = Add({60, 0, 0});

    // Turns seconds into frames at the 60 set above, so 4.5 s are 270 frames. The factor and the
    // target rate must be changed together.
    const auto runFor = [](float seconds) { engine::Headless::StepFrames(static_cast<int>(seconds * 60.0f)); };
    runFor(4.5f);
    EXPECT_TRUE(pointer.empty()) << "not before 5 s";
    // Brings the total to 5.5 s. The half second beyond the limit leaves room for the scan
    // interval of 20 frames, a third of a second.
    runFor(1.0f);
    ASSERT_EQ(pointer, (std::vector<std::string>{"show " + std::to_string(away->Id)})) << "the nearest mob";
    EXPECT_EQ(Registry().NearEnemy(), away);

    away->Trans->SetPosition({0.5f, 0, 0});  // walks into the view
    // 30 frames are sure to contain a scan, which comes every 20, so the mob's entry is noticed
    // within this run.
    runFor(0.5f);
    ASSERT_EQ(pointer.size(), 2u);
    EXPECT_EQ(pointer[1], "hide " + std::to_string(away->Id)) << "removed at once";
    EXPECT_EQ(Registry().NearEnemy(), nullptr);
    away->Trans->SetPosition({40, 0, 0});  // and out again: the 5 s start over
    // The time gathered before the mob came into view must not count: 4.5 s stay silent again, and
    // the next second brings the third entry.
    runFor(4.5f);
    EXPECT_EQ(pointer.size(), 2u);
    runFor(1.0f);
    EXPECT_EQ(pointer.size(), 3u);

    // in the boss phase the registry shows no pointer of its own
    away->Trans->SetPosition({0.5f, 0, 0});
    runFor(0.5f);
    away->Trans->SetPosition({40, 0, 0});
    wave = false;
    // Taken after the mob's last visit has been recorded, so that its hide entry is not mistaken
    // for one made in the boss phase. The 8 s that follow would be well enough for a pointer in
    // the wave phase.
    const std::size_t shown = pointer.size();
    runFor(8.0f);
    EXPECT_EQ(pointer.size(), shown);
    (void)further;
    engine::Time::SetTargetFrameRate(-1);
}

TEST_F(CharManagerTest, TheShotsFindTheirVictimsThroughTheRegistry) {
    Member* player = Add({0, 0, 0}, 1);
    Registry().SetMain(player);
    Member* enemy = Add({1, 0, 0});
    std::vector<BaseChar*> found;
    ASSERT_TRUE(ShotHooks::Get().FindEnemies);
    // The victims are written to the vector passed in. The player stands at the very centre of the
    // search but shares team 1 with the shot, so the enemy alone is returned.
    ShotHooks::Get().FindEnemies({0, 0, 0}, 2.0f, 1, found);
    EXPECT_EQ(found, (std::vector<BaseChar*>{enemy}));
    ASSERT_TRUE(ShotHooks::Get().MainChar);
    EXPECT_EQ(ShotHooks::Get().MainChar(), player);
}

}  // namespace

// The enemy's decision loop: wandering and the search, the step queue before the hook, the
// loss of the target, move orders that wait, walk and arrive (also when the monster cannot
// walk or walks fast), the dash attack, damage and its target, death paid once, and a
// pooled enemy's fresh life.

#include <gtest/gtest.h>

#include "data/MONSTER_INFO.h"
#include "data/records/MonsterInfo.h"
#include "game/characters/EnemyTestSupport.h"
#include "world/PlayData.h"
#include "world/PlayEffect.h"

namespace {

using engine::Vector3;
using enemy_test::Planner;
using enemy_test::Testee;

// Drives live enemies frame by frame on the headless engine and checks the state their decision
// loop leaves behind. A typical test places a player, makes a Testee around Planner, sets the plan
// that the battle hook will run, then steps with Frames or Until at 30 frames a second and
// compares positions, states and counters. Planner counts the calls to the hook and to the
// behaviour reset, while the fixture's hooks collect chat lines, drops and despawns. The plan must
// be in place before the hook's first call, and baselines are read just before the step they
// measure.
class EnemyCharTest : public enemy_test::EnemyFixture {};

TEST_F(EnemyCharTest, WandersRoundItsSpawnPointUntilThePlayerComesInRange) {
    AddPlayer({20, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(e->MoveWait) << "it stands 2 s first";
    // With the first frame this makes 56 frames, about 1.87 s, so the 2 s wait is nearly over but
    // must still hold.
    Frames(55);
    EXPECT_FALSE(e->IsMoving);
    EXPECT_TRUE(Until([&] { return !e->MoveAble() && e->IsMoving; }, 30)) << "then walks";
    EXPECT_TRUE(Until([&] { return e->MoveWait; }, 60)) << "and stands again on arrival";
    // The wander ends one unit from the spawn point. The tolerance is about one frame's walk:
    // mobility 3 over 30 frames a second is 0.1.
    EXPECT_NEAR(Vector3::Distance(e->Trans->position(), Vector3::zero()), 1.0f, 0.11f);
    EXPECT_EQ(e->CurState, EnemyChar::eState::Idle);

    player->Trans->SetPosition({4, 0, 0});
    const float from = engine::Time::time();
    ASSERT_TRUE(Until([&] { return e->CurState == EnemyChar::eState::Battle; }, 30));
    EXPECT_LE(engine::Time::time() - from, 0.5f + 2 * enemy_test::kFrame) << "searched twice a second";
    EXPECT_EQ(e->Target.get(), player);
    EXPECT_FALSE(e->IsMoving) << "it stopped walking";
    EXPECT_EQ(e->calls, 0);
    Frames(1);
    EXPECT_EQ(e->calls, 1) << "the hook runs on the next frame";
    // the wander's wait still runs out, and the hook runs once a second until then
    ASSERT_TRUE(Until([&] { return !e->MoveWait; }, 90));
    Frames(1);
    // Baseline taken once the wait is over. From here the count must rise with each frame, not
    // once a second.
    const int standing = e->calls;
    Frames(3);
    EXPECT_EQ(e->calls, standing + 3) << "every frame while it stands";
}

TEST_F(EnemyCharTest, StepsRunInOrderBeforeTheHookIsAskedAgain) {
    AddPlayer({2, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    Engage(e);
    e->plan = [](Planner& self, float) {
        // Planner raises calls before it runs the plan, so the first call sees 1 and queues the
        // steps. The second returns here, which is why the queue is empty when calls reaches 2.
        if (self.calls > 1) return;
        self.PlayDelay(0.2f, true);
        self.PlayDelay(0.3f, true);
        self.PlayDelay(0.1f, true);
    };
    ASSERT_TRUE(Until([&] { return e->calls == 1; }, 60));
    EXPECT_EQ(e->PlayFireDatas.size(), 3u);
    const float start = engine::Time::time();
    ASSERT_TRUE(Until([&] { return e->calls == 2; }, 60));
    // one after the other: each next step starts on the frame after the last one ended
    EXPECT_GE(engine::Time::time() - start, 0.6f);
    // The delays add up to 0.2 + 0.3 + 0.1 = 0.6 s. The seven spare frames, about 0.23 s, cover
    // rounding up to whole frames and the hand-over between steps.
    EXPECT_LE(engine::Time::time() - start, 0.6f + 7 * enemy_test::kFrame);
    EXPECT_TRUE(e->PlayFireDatas.empty());

    // a walking monster is asked once a second
    e->plan = [](Planner& self, float) { self.MoveTo(self.Trans->position() + Vector3(-30, 0, 0), 0.0f, false); };
    // This frame lets the hook give the walking order, so the baseline below already includes that
    // call.
    Frames(1);
    const int asked = e->calls;
    Frames(15);
    EXPECT_EQ(e->calls, asked) << "no new plan within the second";
    // 15 + 20 frames are about 1.17 s since the baseline, enough for one more call but not two.
    // The goal 30 units away keeps it walking throughout.
    Frames(20);
    EXPECT_EQ(e->calls, asked + 1);
}

TEST_F(EnemyCharTest, ALostTargetSendsItBackToIdleWithItsStepsKept) {
    AddPlayer({2, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    e->plan = [](Planner& self, float) {
        self.PlayDelay(5.0f, true);
        self.PlayDelay(5.0f, true);
    };
    ASSERT_TRUE(Until([&] { return e->calls == 1; }, 60));
    player->HP = 0;
    // One frame is far shorter than the 5 s steps, so neither can have run out by itself and the
    // queue size shows only what the change of state did.
    Frames(1);
    EXPECT_EQ(e->CurState, EnemyChar::eState::Idle);
    EXPECT_EQ(e->PlayFireDatas.size(), 2u) << "leaving battle keeps the queue";
}

TEST_F(EnemyCharTest, AnImmobileMonsterWaitsOutItsOrderAndEndsIt) {
    AddPlayer({3, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0}, 0.0f);
    Engage(e);
    e->plan = [](Planner& self, float) { self.MoveTo(Vector3(1, 0, 0), 0.0f, 0.0f, 2.0f, 1.0f); };
    ASSERT_TRUE(Until([&] { return e->calls == 1; }, 60));
    EXPECT_FALSE(e->MoveAble());
    ASSERT_TRUE(Until([&] { return e->MoveAble(); }, 45)) << "the wait counts down though it cannot walk";
    // Ending the order must not carry the monster to the goal at x = 1.
    EXPECT_EQ(e->Trans->position(), Vector3::zero()) << "the order it cannot walk ends where it stands";
    const int asked = e->calls;
    Frames(1);
    EXPECT_EQ(e->calls, asked + 1) << "and it plans again";
}

TEST_F(EnemyCharTest, AFastMonsterArrivesInsteadOfSwingingRoundItsGoal) {
    AddPlayer({40, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0}, 30.0f);
    // No search and no wandering, so the order below is the only thing that can move it.
    e->searchRadius = 0.0f;
    e->idleMove = false;
    e->MoveTo(Vector3(2.5f, 0, 0), 0.0f, true);
    // The check on x rules out the standing start. At mobility 30 a stride is about one unit, so
    // strides would pass from 2 to 3 and miss 2.5 unless the last one is cut to the goal.
    ASSERT_TRUE(Until([&] { return !e->IsMoving && e->MoveAble() && e->Trans->position().x > 0.0f; }, 20));
    EXPECT_EQ(e->Trans->position(), Vector3(2.5f, 0, 0));
    EXPECT_EQ(e->MovePos, Vector3(2.5f, 0, 0));
}

TEST_F(EnemyCharTest, ADashStopsHalfAUnitShortAndAttacks) {
    AddPlayer({3, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0}, 2.0f);
    e->searchRadius = 0.0f;
    e->DashAtk({3, 0, 0});
    EXPECT_TRUE(e->IsDash);
    const float start = engine::Time::time();
    ASSERT_TRUE(Until([&] { return e->IsAtkAnim(); }, 60));
    // The dash covers 2.5 units in that half second, about 5 units a second, well above a mobility
    // of 2.
    EXPECT_NEAR(engine::Time::time() - start, 0.5f, 2 * enemy_test::kFrame) << "mobility 2: half a second";
    EXPECT_NEAR(e->Trans->position().x, 2.5f, 0.01f);
    EXPECT_TRUE(e->IsDash) << "it stays dashing half a second after the attack";
    ASSERT_TRUE(Until([&] { return !e->IsDash; }, 30));
    // A move goal left at the starting point would pull it back once the dash ends, so the goal
    // has to follow the dash.
    EXPECT_EQ(e->MovePos, e->Trans->position()) << "it does not walk back";
}

TEST_F(EnemyCharTest, DamageGivesItsShooterAsTargetExceptDuringTheDropIn) {
    // The shooter stands 30 units off, far outside the search radius of 5, so only the hit can
    // make it the target.
    auto* shooter = AddPlayer({30, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    e->IsSpawning = true;
    EXPECT_FALSE(e->OnDamage(shooter, 10, false, false));
    EXPECT_EQ(e->HP, 100) << "no damage while it drops in";
    EXPECT_FALSE(e->IsTargetable());
    e->IsSpawning = false;
    EXPECT_TRUE(e->OnDamage(shooter, 10, false, false));
    EXPECT_EQ(e->Target.get(), shooter);
    EXPECT_EQ(e->CurState, EnemyChar::eState::Battle);

    // a pet's shot makes it target the pet's owner
    auto* other = MakeEnemy<Testee<Planner>>({0, 0, 0});
    auto* pet = MakeEnemy<Testee<Planner>>({5, 0, 0}, 3.0f, "pet");
    pet->IsSpawning = true;  // not targetable
    // The lambda refers to locals of this test, so it must not be called after the test ends. The
    // fixture's TearDown resets the hooks.
    EnemyChar::GetHooks().PetOwner = [&](BaseObject* attacker) -> BaseObject* {
        return attacker == pet ? shooter : nullptr;
    };
    EXPECT_TRUE(other->OnDamage(pet, 10, false, false));
    EXPECT_EQ(other->Target.get(), shooter);
}

TEST_F(EnemyCharTest, AMonsterRowThatNeverTurnsNeverTurns) {
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    MonsterInfo row;
    row.IsReverse = false;
    row.MonsterScale = 1.0f;
    e->SetMonsterData(&row);
    const bool facing = e->IsFlip();
    // With IsReverse false neither a direct flip nor a step against the present facing may turn
    // it.
    e->SetFlip(!facing);
    e->Move({facing ? -1.0f : 1.0f, 0.0f}, false);
    EXPECT_EQ(e->IsFlip(), facing);
    // The enemy keeps a pointer to the row, so this change takes effect without setting the row
    // again.
    row.IsReverse = true;
    e->SetFlip(!facing);
    EXPECT_EQ(e->IsFlip(), !facing);
    // The row lives on this stack frame, so the enemy must let go of it before it goes out of
    // scope.
    e->SetMonsterData(nullptr);
}

TEST_F(EnemyCharTest, DeathPaysItsChatDropsAndCountOnce) {
    AddPlayer({30, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    MonsterInfo row;
    row.MonsterType = eMonsterType::Nomal;
    row.MonsterScale = 1.0f;
    e->SetMonsterData(&row);
    // A pending step, so the empty queue checked after death proves that dying clears it.
    e->PlayDelay(3.0f, false);
    PlayData* run = PlayData::Inst();
    ASSERT_NE(run, nullptr);
    const int kills = run->MainCharData.Kill();
    EXPECT_TRUE(e->OnDamage(player, 1000, false, false));
    EXPECT_EQ(run->MainCharData.Kill(), kills + 1) << "the kill's experience paid once";
    EXPECT_FALSE(e->IsLive());
    // This second hit comes before the drop, despawn and chat counts are read, so a death paid
    // twice would show there.
    EXPECT_FALSE(e->OnDamage(player, 10, false, false)) << "a dead monster takes no more hits";
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(despawns, 1);
    EXPECT_TRUE(e->PlayFireDatas.empty());
    EXPECT_EQ(std::count(chat.begin(), chat.end(), "Kill:1"), 1);
    EXPECT_EQ(std::count(chat.begin(), chat.end(), "TypeKill:Nomal"), 1);

    // an object's death is silent in the chat but drops all the same
    chat.clear();
    auto* box = MakeEnemy<Testee<Planner>>({0, 0, 0});
    MonsterInfo object;
    object.MonsterType = eMonsterType::Object;
    object.MonsterScale = 1.0f;
    box->SetMonsterData(&object);
    EXPECT_TRUE(box->OnDamage(player, 1000, false, false));
    EXPECT_TRUE(chat.empty());
    // The count runs on from the first monster: one drop from it and one from the object.
    EXPECT_EQ(drops, 2);
    e->SetMonsterData(nullptr);
    box->SetMonsterData(nullptr);
}

TEST_F(EnemyCharTest, ASelfDestructKillsOnceAndLeavesNothingToHit) {
    AddPlayer({30, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    EXPECT_TRUE(e->AtkDie(true));
    EXPECT_FALSE(e->IsLive());
    EXPECT_EQ(despawns, 1);
    EXPECT_FALSE(e->OnDamage(player, 10, false, false));
    EXPECT_EQ(despawns, 1);
}

TEST_F(EnemyCharTest, AReusedEnemyStartsAFreshLife) {
    AddPlayer({2, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    e->plan = [](Planner& self, float) { self.PlayDelay(5.0f, true); };
    ASSERT_TRUE(Until([&] { return e->calls == 1; }, 60));
    e->OnCameraIn();
    EXPECT_TRUE(e->IsCameraIn);
    // MakeEnemy has already called ResetChar, so the count does not start at zero and only the
    // difference matters.
    const int resets = e->resets;
    e->ResetChar();
    EXPECT_EQ(e->CurState, EnemyChar::eState::Idle);
    EXPECT_TRUE(e->PlayFireDatas.empty());
    EXPECT_FALSE(e->IsCameraIn) << "it reports its camera entry again";
    EXPECT_EQ(e->resets, resets + 1) << "the behaviour's counters start again";
}

TEST_F(EnemyCharTest, AnEliteWearsItsBuffIconAndEffectAndGivesThemBackOnce) {
    std::vector<std::string> icons;
    int released = 0;
    EnemyChar::GetHooks().ShowEliteDialog = [&](EnemyChar&, const std::string& icon) -> std::function<void()> {
        icons.push_back(icon);
        return [&] { ++released; };
    };
    PlayEffect::RegisterTemplate();
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    const MonsterInfo* row = MONSTER_INFO::Get("e1");
    ASSERT_NE(row, nullptr);
    e->SetMonsterData(row);
    // MakeEnemy initialised it without a row, so this second call is the one that reads the elite
    // row and its buff. The single icon below also shows that the first call asked for none.
    e->InitChar();
    EXPECT_EQ(icons, std::vector<std::string>{"icon_e"});
    EXPECT_TRUE(e->HasEliteDialog());
    EXPECT_NE(e->EliteEffect(), nullptr);
    e->DestoryAttached();
    e->DestoryAttached();
    EXPECT_EQ(released, 1) << "released once, however often it is removed";
    EXPECT_FALSE(e->HasEliteDialog());
    EXPECT_EQ(e->EliteEffect(), nullptr);
}

TEST_F(EnemyCharTest, TimersRunWhenDueAndMayRemoveThemselves) {
    AddPlayer({30, 0, 0});
    auto* e = MakeEnemy<Testee<Planner>>({0, 0, 0});
    int runs = 0;
    e->AITimers.push_back(std::make_shared<EnemyChar::AITimer>(0.5f, [&](EnemyChar::AITimer& t) {
        // The timer removes itself from the list while it is being run, so the loop over the
        // timers must cope with that.
        if (++runs == 2) e->RemoveTimer(t);
    }));
    // 90 frames are 3 s, room for about six runs at 0.5 s, so stopping at two shows the removal
    // worked.
    Frames(90);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(e->AITimers.empty());
}

}  // namespace

// The player's pets on the test rig: how near counts as near, where a pet walks back to and
// when it does not, the dragon's target sharing (not at a monster that only stands about),
// its fire while the player holds the button, a pet's hits turning monsters on its owner,
// and that nobody can hurt or target a pet.

#include <gtest/gtest.h>

#include "characters/monsters/AllyBehaviours.h"
#include "characters/monsters/Monster_Idle.h"
#include "characters/monsters/Monster_PetBird.h"
#include "characters/monsters/Monster_PetDragon.h"
#include "data/MONSTER_INFO.h"
#include "game/characters/EnemyTestSupport.h"
#include "engine/resources/Resources.h"
#include "world/GameUtil.h"
#include "world/MobBuilders.h"
#include "world/PlayDataHooks.h"
#include "world/WorldMain.h"

namespace {

using engine::Vector3;
using enemy_test::Testee;

// the dragon with its attacks counted
class Dragon final : public Monster_PetDragon {
public:
    // Counts the calls that returned true, so an attempt refused by the fire-rate gate leaves it
    // unchanged and the tests can read it as shots really made.
    int attacks = 0;
    bool Atk(bool force) override {
        // The base class is named in the call because a plain Atk would come back to this override
        // without end.
        const bool attacked = Monster_PetDragon::Atk(force);
        if (attacked) ++attacks;
        return attacked;
    }
};

class PetCharTest : public enemy_test::EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // The owner stands at the origin, so the length of a pet's own position is its distance
        // from the owner.
        AddPlayer({0, 0, 0});
        player->SetAtkDir({1, 0, 0});
    }
    // These three keep their state outside the fixture object, so hooks a test registered would
    // reach the next test if they were not cleared here.
    void TearDown() override {
        WorldMain::ResetHooks();
        MobBuilders::Clear();
        PlayDataHooks::Clear();
        EnemyFixture::TearDown();
    }

    // T must be a pet type, since SetOwner is called on it. The owner is the fixture's player, so
    // SetUp has to have run first.
    template <typename T>
    T* MakePet(const Vector3& at) {
        T* pet = MakeEnemy<T>(at, 3.0f, "pet");
        pet->SetOwner(player);
        return pet;
    }
    // a monster the player can aim at; idle: one of the Idle behaviour's row
    EnemyChar* MakeMonster(const Vector3& at, bool idle) {
        // Goblin and sheep share one C++ class. What makes the sheep idle for the dragon is the
        // data row set below, not its type or its name.
        auto* monster = MakeEnemy<Testee<Monster_Idle>>(at, 0.0f, idle ? "sheep" : "goblin");
        if (idle) monster->SetMonsterData(MONSTER_INFO::Get("e1"));
        return monster;
    }
    void HoldFire(bool held) {
        // The flag is captured by value because the function outlives this call. A later HoldFire
        // replaces the whole function.
        player->UnderAttack = [held] { return held; };
    }
};

TEST_F(PetCharTest, APetStaysWithinItsNearDistanceAndWalksBackToOneUnitFromItsOwnerBeyondIt) {
    struct Case {
        float distance;
        bool walks;
    };
    // The two middle cases pin the limit: 1.5 still counts as near and 1.6 does not.
    for (const Case& c : {Case{1.0f, false}, Case{1.5f, false}, Case{1.6f, true}, Case{6.0f, true}}) {
        SCOPED_TRACE(c.distance);
        auto* bird = MakePet<Monster_PetBird>({c.distance, 0, 0});
        EXPECT_EQ(bird->IsNearOwner(), !c.walks);
        // No frame runs after this call, so the pet has not moved yet and the checks look at the
        // destination it chose. For the pet at 6 that point lies 5 units away, 1 short of the
        // owner.
        bird->UpdateState();
        if (c.walks) {
            EXPECT_NEAR(Vector3::Distance(bird->MovePos, player->Trans->position()), 1.0f, 1e-4f);
        } else {
            // Staying is expressed as a destination equal to the pet's own position.
            EXPECT_EQ(bird->MovePos, bird->Trans->position());
        }
    }
}

TEST_F(PetCharTest, APetWalksUpToItsOwnerFrameByFrameAndThenStays) {
    auto* bird = MakePet<Monster_PetBird>({5, 0, 0});
    // Both conditions are needed. The walk ends about 1 unit from the owner, but the pet already
    // counts as near at 1.5, so nearness alone would stop the wait in mid-walk.
    ASSERT_TRUE(Until([&] { return bird->IsNearOwner() && !bird->IsMoving; }, 300));
    const Vector3 rest = bird->Trans->position();
    Frames(30);
    EXPECT_EQ(bird->Trans->position(), rest) << "near: no new walk";
}

TEST_F(PetCharTest, PetsDoNotFollowWhileTheOwnerDropsInNorWithoutAValidOwner) {
    // Both pets start 4 units away, well past the 1.5 limit, so they would set off if the owner's
    // state did not hold them back.
    auto* bird = MakePet<Monster_PetBird>({4, 0, 0});
    auto* dragon = MakePet<Dragon>({0, 4, 0});
    HoldFire(true);
    player->IsSpawning = true;
    bird->UpdateState();
    dragon->UpdateState();
    EXPECT_EQ(bird->MovePos, bird->Trans->position()) << "the owner parachutes in";
    EXPECT_EQ(dragon->MovePos, dragon->Trans->position());

    // The spawning flag is cleared first, which leaves the zero health as the one reason to stay
    // put.
    player->IsSpawning = false;
    player->HP = 0;
    bird->UpdateState();
    dragon->UpdateState();
    EXPECT_EQ(bird->MovePos, bird->Trans->position()) << "a dead owner";
    EXPECT_EQ(dragon->attacks, 0) << "nor does it fight";

    // The player is brought back to life here, so the missing owner is what now keeps the dragon
    // still.
    dragon->SetOwner(nullptr);
    player->HP = 100;
    dragon->UpdateState();
    EXPECT_EQ(dragon->attacks, 0) << "no owner";
    EXPECT_EQ(dragon->MovePos, dragon->Trans->position());
}

TEST_F(PetCharTest, TheDragonSharesThePlayersTargetButHoldsFireAtAnIdleMonsterUnlessFireIsHeld) {
    auto* dragon = MakePet<Dragon>({-1, 0.5f, 0});
    EnemyChar* goblin = MakeMonster({4, 0, 0}, false);
    EnemyChar* sheep = MakeMonster({3, 2, 0}, true);
    HoldFire(false);
    Frames(10);  // the fire-rate gate opens

    // nothing aimed at and the button up: no target, no shot
    dragon->UpdateState();
    EXPECT_EQ(dragon->attacks, 0);

    player->SetTarget(goblin);
    dragon->UpdateState();
    EXPECT_EQ(dragon->Target.get(), goblin);
    EXPECT_EQ(dragon->attacks, 1);
    EXPECT_TRUE(dragon->IsFlip()) << "faces the goblin on its right";
    EXPECT_NEAR(dragon->AtkDir.magnitude(), 1.0f, 1e-5f);
    // From the dragon at (-1, 0.5) to the goblin at (4, 0) the offset is (5, -0.5). Normalised,
    // its x is about 0.995, comfortably over the bound.
    EXPECT_GT(dragon->AtkDir.x, 0.9f) << "towards the goblin";

    // the player turns to the sheep: the dragon keeps the goblin and holds fire
    player->SetTarget(sheep);
    Frames(30);
    // Read after the 30 frames, so shots made before this point do not count. Those frames also
    // give the fire-rate gate time to open, so the silence that follows comes from the idle
    // target.
    const int before = dragon->attacks;
    for (int i = 0; i < 30; ++i) {
        dragon->UpdateState();
        Frames(1);
    }
    EXPECT_EQ(dragon->Target.get(), goblin) << "an idle monster is not shared";
    EXPECT_EQ(dragon->attacks, before) << "holds fire";

    // with the button held it fires again, through its fire-rate gate (0.2 s)
    HoldFire(true);
    for (int i = 0; i < 30; ++i) {
        dragon->UpdateState();
        Frames(1);
    }
    // The middle of the range is five shots. One either way is allowed because a shot can leave
    // only on an update, not at the exact moment the gate opens.
    EXPECT_GE(dragon->attacks - before, 4);
    EXPECT_LE(dragon->attacks - before, 6);
    EXPECT_EQ(dragon->Target.get(), goblin);
}

TEST_F(PetCharTest, WithTheButtonHeldAndNoTargetTheDragonShootsAlongThePlayersAim) {
    auto* dragon = MakePet<Dragon>({1, 0.5f, 0});
    // The dragon starts out facing right, so the check for a left-facing dragon below proves that
    // it turned.
    dragon->SetFlip(true);
    player->SetAtkDir(Vector3(-1, 1, 0).normalized());
    Frames(10);  // the fire-rate gate opens
    HoldFire(true);
    dragon->UpdateState();
    EXPECT_EQ(dragon->Target.get(), nullptr);
    // Exact equality shows that the aim is taken over as it is, not worked out again from the
    // dragon's own position.
    EXPECT_EQ(dragon->AtkDir, player->AtkDir);
    EXPECT_FALSE(dragon->IsFlip()) << "it turns to look along the aim";
    EXPECT_EQ(dragon->attacks, 1);

    // the player lets go of its target: the dragon lets go too
    EnemyChar* goblin = MakeMonster({4, 0, 0}, false);
    player->SetTarget(goblin);
    // No frame passes between this update and the last one, so the target must change on the
    // update itself, whether or not the gate allows a shot.
    dragon->UpdateState();
    EXPECT_EQ(dragon->Target.get(), goblin);
    player->SetTarget(nullptr);
    dragon->UpdateState();
    EXPECT_EQ(dragon->Target.get(), nullptr);
}

TEST_F(PetCharTest, NobodyCanTargetOrHurtAPetAndAMonsterItHitsTurnsOnItsOwner) {
    AllyBehaviours::Register();
    auto* dragon = MakePet<Dragon>({1, 0.5f, 0});
    EXPECT_FALSE(dragon->IsTargetable());
    EXPECT_FALSE(dragon->IsEnemy());
    EXPECT_EQ(dragon->TeamID(), 1);
    EXPECT_FALSE(dragon->OnDamage(player, 500, true, false));
    EXPECT_EQ(dragon->HP, dragon->MaxHP);
    // Called directly because the refused damage above never leads to a death. This entry has to
    // be harmless by itself.
    dragon->OnDie(player, false, false, 0.0f);
    EXPECT_TRUE(dragon->IsValid()) << "it does not die";

    EnemyChar* goblin = MakeMonster({4, 0, 0}, false);
    // The dragon is passed as the attacker, yet the goblin must pick the player, since a pet
    // cannot be targeted.
    EXPECT_TRUE(goblin->OnDamage(dragon, 5, false, false));
    EXPECT_EQ(goblin->Target.get(), player) << "the pet's owner";
    EXPECT_EQ(goblin->CurState, EnemyChar::eState::Battle);
}

TEST_F(PetCharTest, ThePlayersDragonTakesEachNewLevelOfTheRunAndItsPetDoesNot) {
    AllyBehaviours::Register();
    auto* dragon = MakeEnemy<Dragon>({1, 0, 0}, 3.0f, "dragon");
    auto* bird = MakeEnemy<Monster_PetBird>({-1, 0, 0}, 3.0f, "bird");
    ASSERT_TRUE(CharManager::GetHooks().SetPetOwner(*dragon, *player));
    // Both pets get their owner through the same hook, so the different levels below come from the
    // kind of pet and not from how it was attached.
    ASSERT_TRUE(CharManager::GetHooks().SetPetOwner(*bird, *player));
    EXPECT_EQ(dragon->Owner(), player);
    EXPECT_FALSE(CharManager::GetHooks().SetPetOwner(*player, *player)) << "no pet";
    PlayDataHooks::LevelUp.Call(1, 4);
    // The dragon ends on the second argument of the call, 4, while the bird keeps level 1.
    EXPECT_EQ(dragon->Level(), 4);
    EXPECT_EQ(bird->Level(), 1);
}

TEST_F(PetCharTest, ANewLevelRebuildsThePetsStatsFromItsLevelRowAndLeavesItsHealth) {
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    data_test::ShippedTables shipped;
    AllyBehaviours::Register();
    ASSERT_TRUE(CharManager::IsValid());
    // CreateMob returns a more general type. The cast gives null if the registry built something
    // other than a pet, and the assertion below then stops the test before it is used.
    auto* dragon = dynamic_cast<PetChar*>(GameUtil::CreateMob("31003", 1, {1, 0, 0}, true));
    ASSERT_NE(dragon, nullptr) << "the red dragon item's monster";
    ASSERT_NE(dragon->CharStatData(), nullptr);
    // Kept for a relative comparison, so the test holds when the damage numbers in the tables
    // change, as long as level 5 still hits harder.
    const int damage = dragon->GetDamage();
    // A recognisable value: if the rebuild refilled or rescaled the health, 123 would not survive
    // it.
    dragon->HP = 123;
    dragon->SetLevel(5);
    EXPECT_EQ(dragon->Level(), 5);
    EXPECT_GT(dragon->GetDamage(), damage);
    EXPECT_EQ(dragon->HP, 123);
}

}  // namespace

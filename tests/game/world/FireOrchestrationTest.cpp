// The object manager's fire steps with a character of the test rig: an attack step's clip,
// mix and speed and its fire events at their times, the live check against a death before
// an event, a death weapon's magazine without the check, an empty magazine, and a pattern
// row that names a monster.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShotTestSupport.h"
#include "engine/runtime/Time.h"
#include "world/ObjectManager.h"

namespace {

using engine::Vector3;
using shot_test::Row;

std::string Weapon(const char* id, const char* magazine, const char* fireID) {
    return Row("WeaponInfo", {{"ItemID", id}, {"WeaponType", "AR"}, {"AmmoType", "AR"}, {"Magazine", magazine},
                              {"FireRate", "0.125"}, {"FireID", fireID}});
}

std::string Fire(int index, const char* pattern, const char* projectile, const char* monster = "") {
    return Row("FireInfo", {{"Index", std::to_string(index)}, {"FireID", pattern}, {"Num", "1"},
                            {"IsFixLocation", "False"}, {"FireBone", "BoneGun1"}, {"Location", "(0, 0, 0)"},
                            {"IsFixAngle", "False"}, {"Angle", "0"}, {"AngleRand", "0"},
                            {"ProjectileID", projectile}, {"ProjectileDmgRate", "1"}, {"MonsterID", monster}});
}

class FireOrchestrationTest : public shot_test::ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        Tables(Weapon("gun", "3", "F_SHOT") + Weapon("dry", "0", "F_SHOT") + Weapon("caller", "1", "F_CALL"),
               Fire(1, "F_SHOT", "shot") + Fire(2, "F_CALL", "shot", "mob"),
               Row("ProjectileInfo", {{"ProjectileID", "shot"}, {"Image", "ghost"}, {"Scale", "1"},
                                      {"MoveType", "Straight"}, {"Speed", "1"}, {"Duration", "10"}}),
               Row("MonsterInfo", {{"MonsterID", "mob"}}));
        shooter_ = Spawn("shooter", 0, {0, 0, 0});
        shooter_->MainFireData.Set("gun");
        manager_ = ObjectManager::Inst();
        ASSERT_NE(manager_, nullptr);
        shots_ = ObjectPool::Inst()->SpawnedCount();
    }

    int Shots() const { return ObjectPool::Inst()->SpawnedCount() - shots_; }

    shot_test::Fighter* shooter_ = nullptr;
    ObjectManager* manager_ = nullptr;
    int shots_ = 0;
};

TEST_F(FireOrchestrationTest, AnAttackStepPlaysItsClipAndFiresAGroupAtEachEventTime) {
    const float events[] = {0.125f, 0.3125f};
    manager_->PlayFire(shooter_, eAnimClipType::Atk, 0.25f, false, &shooter_->MainFireData, events, true, nullptr, {});
    EXPECT_EQ(shooter_->calls, (std::vector<char_test::AnimCall>{{"once", "atk", 2, 0.1f}, {"speed", "", 2, 1.0f}}))
        << "a clip of 0.2 s or longer mixes out over 0.1 s";
    EXPECT_TRUE(shooter_->IsAtkAnim());
    Steps(7);
    EXPECT_EQ(Shots(), 0);
    Steps(1);
    EXPECT_EQ(Shots(), 1) << "the first group 0.125 s after the step";
    Steps(12);
    EXPECT_EQ(Shots(), 2);
    Steps(64);
    EXPECT_EQ(Shots(), 2);

    // Stretched to the step's time: a clip of 0.5 s in 0.25 s plays at speed 2; a short
    // clip mixes out over half its length.
    shooter_->calls.clear();
    manager_->PlayFire(shooter_, eAnimClipType::Atk, 0.25f, true, &shooter_->MainFireData, {}, true, nullptr, {});
    EXPECT_EQ(shooter_->calls.back(), (char_test::AnimCall{"speed", "", 2, 2.0f}));
    EXPECT_NEAR(shooter_->AtkAnimTime, engine::Time::time() + 0.25f, 1e-5f);
    shooter_->AddAnimClip(eAnimClipType::Atk_1, "atk_short");
    shooter_->calls.clear();
    manager_->PlayFire(shooter_, eAnimClipType::Atk_1, 0.25f, false, &shooter_->MainFireData, {}, true, nullptr, {});
    EXPECT_EQ(shooter_->calls.front(), (char_test::AnimCall{"once", "atk_short", 2, 0.05f}));
}

TEST_F(FireOrchestrationTest, TheLiveCheckStopsADeadShootersEventsButNotItsDeathWeapon) {
    const float events[] = {0.125f};
    manager_->PlayFire(shooter_, eAnimClipType::None, 0.0f, false, &shooter_->MainFireData, events, true, nullptr, {});
    manager_->PlayFire(shooter_, eAnimClipType::None, 0.0f, false, &shooter_->MainFireData, events, false, nullptr, {});
    shooter_->HP = 0;
    Steps(10);
    EXPECT_EQ(Shots(), 1) << "only the step without the check fires";

    // A death weapon: no clip, no live check, the whole magazine of 3, one every 0.125 s.
    manager_->PlayFireAll(shooter_, eAnimClipType::None, &shooter_->MainFireData, 0.0f, false);
    Steps(40);
    EXPECT_EQ(Shots(), 4);
    // With the check a dead shooter's burst runs out at once.
    manager_->PlayFireAll(shooter_, eAnimClipType::None, &shooter_->MainFireData, 0.0f, true);
    manager_->PlayFire(shooter_, eAnimClipType::Atk, 0.0f, false, &shooter_->MainFireData, events, true, nullptr, {});
    Steps(40);
    EXPECT_EQ(Shots(), 4);
    EXPECT_TRUE(shooter_->calls.empty()) << "a step whose shooter fails the check at the start plays nothing";

    // A magazine of 0 ends without a shot.
    shooter_->HP = 100;
    FireData dry;
    dry.Set("dry");
    manager_->PlayFireAll(shooter_, eAnimClipType::None, &dry, 0.0f, true);
    manager_->FireAll(shooter_, &dry, 10, {3, 0, 0}, 0.0f);
    Steps(40);
    EXPECT_EQ(Shots(), 4);

    // A shooter gone back to its pool fires nothing more.
    manager_->PlayFire(shooter_, eAnimClipType::None, 0.0f, false, &shooter_->MainFireData, events, false, nullptr, {});
    shooter_->gameObject()->NextGeneration();
    Steps(10);
    EXPECT_EQ(Shots(), 4);
}

TEST_F(FireOrchestrationTest, ARowNamingAMonsterSpawnsItInsteadOfABullet) {
    std::vector<std::string> spawned;
    ShotHooks::Get().SpawnMob = [&spawned](const std::string& mobID, int level, const Vector3& pos) {
        spawned.push_back(mobID + "@" + std::to_string(level) + "," + std::to_string(static_cast<int>(pos.x)));
    };
    FireData caller;
    caller.Set("caller");
    shooter_->SetPos({2, 0, 0});
    EXPECT_TRUE(ObjectManager::Fire(shooter_, caller));
    EXPECT_EQ(spawned, std::vector<std::string>{"mob@1,2"});
    EXPECT_EQ(Shots(), 0) << "no bullet";
    EXPECT_TRUE(ObjectManager::Fire(shooter_, caller)) << "the pattern cycles";
    EXPECT_EQ(spawned.size(), 2u);
}

}  // namespace

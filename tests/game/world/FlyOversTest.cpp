// The fly-overs with a view twenty units wide: the player's and an enemy's cargo plane on
// their paths (the enemy's fixed when it is called), a flight curve that overshoots held at
// the end point, the bomber's crossing and the timeline of its bombs, and the parachute
// behind its owner, following it, folding away on End or when its owner has gone.

#include <gtest/gtest.h>

#include <vector>

#include "ShotTestSupport.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/MainCamera.h"
#include "world/Cargo.h"
#include "world/Dragon.h"
#include "world/ObjectManager.h"
#include "world/Parachute.h"
#include "world/Projectile.h"

namespace {

using engine::Vector3;
using shot_test::Row;

class FlyOversTest : public shot_test::ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        Tables(Row("WeaponInfo", {{"ItemID", "82002"}, {"WeaponType", "AR"}, {"AmmoType", "AR"}, {"Magazine", "5"},
                                  {"FireRate", "0.1"}, {"FireID", "F_BOMB"}}),
               Row("FireInfo", {{"Index", "1"}, {"FireID", "F_BOMB"}, {"Num", "1"}, {"IsFixLocation", "True"},
                                {"FireBone", "Center"}, {"Location", "(0, 0, 0)"}, {"IsFixAngle", "False"},
                                {"Angle", "0"}, {"AngleRand", "0"}, {"ProjectileID", "bomb"},
                                {"ProjectileDmgRate", "1"}}),
               Row("ProjectileInfo", {{"ProjectileID", "bomb"}, {"Image", "none"}, {"Scale", "1"},
                                      {"MoveType", "Straight"}, {"Speed", "0"}, {"Duration", "10"}}));
        Cargo::RegisterTemplate();
        Dragon::RegisterTemplate();
        Parachute::RegisterTemplate();
        camera_ = testing_support::MakeMainCamera(1.0f);
        // twenty units wide, whatever the screen's shape
        camera_->SetOrthographicSize(10.0f / camera_->aspect());
        manager_ = ObjectManager::Inst();
        ASSERT_NE(manager_, nullptr);
    }

    template <typename T>
    static std::vector<T*> Under() {
        std::vector<T*> list;
        ObjectManager::Inst()->gameObject()->GetComponentsInChildren(list, false);
        return list;
    }
    static Vector3 Pos(const BaseObject* o) { return o->Trans->position(); }
    // the plane's first position and its last before it went back to the pool
    static std::pair<Vector3, Vector3> Path(Cargo* plane, float* lasted = nullptr) {
        const Vector3 first = Pos(plane);
        Vector3 last = first;
        const float start = engine::Time::time();
        while (plane->gameObject()->activeSelf() && engine::Time::time() - start < 10.0f) {
            last = Pos(plane);
            Steps(1);
        }
        if (lasted) *lasted = engine::Time::time() - start;
        return {first, last};
    }

    engine::Camera* camera_ = nullptr;
    ObjectManager* manager_ = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance) << "x";
    EXPECT_NEAR(a.y, b.y, tolerance) << "y";
}

TEST_F(FlyOversTest, TheCargoPlanesCrossTheViewOnTheirPathsInFourSeconds) {
    camera_->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    Cargo* player = manager_->SpawnCargoPlayer({0.0f, 0.0f, 0.0f});
    ASSERT_NE(player, nullptr);
    float lasted = 0.0f;
    auto [from, to] = Path(player, &lasted);
    ExpectNear(from, {-10.0f, -10.0f, 0.0f}, 1e-3f);
    ExpectNear(to, {20.0f, 20.0f, 0.0f}, 0.25f);  // within a step of its end
    EXPECT_NEAR(lasted, 4.0f, 2 * shot_test::kStep);

    // the enemy's path is fixed when it is called, not when the plane appears
    camera_->transform()->SetPosition({5.0f, 3.0f, -10.0f});
    manager_->SpawnCargoOrc(0.5f);
    camera_->transform()->SetPosition({-40.0f, 0.0f, -10.0f});
    int waited = 0;
    while (Under<Cargo>().empty() && waited < 64) {
        Steps(1);
        ++waited;
    }
    EXPECT_NEAR(waited * shot_test::kStep, 0.5f, shot_test::kStep) << "after its delay";
    ASSERT_EQ(Under<Cargo>().size(), 1u);
    std::tie(from, to) = Path(Under<Cargo>().front());
    ExpectNear(from, {-15.0f, -17.0f, 0.0f}, 1e-3f);
    ExpectNear(to, {45.0f, 43.0f, 0.0f}, 0.4f);
}

TEST_F(FlyOversTest, AFlightCurveThatOvershootsIsHeldAtTheEndPoint) {
    Cargo* plane = Cargo::Create("cargo_orc", 2.0f, {0, 0, 0}, {4, 0, 0}, 0.0f, nullptr);
    ASSERT_NE(plane, nullptr);
    plane->Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    int called = 0;
    plane->StopAllCoroutines();
    plane->Play(2.0f, {0, 0, 0}, {4, 0, 0}, 0.0f, [&called] { ++called; });
    float furthest = 0.0f;
    while (plane->gameObject()->activeSelf()) {
        furthest = std::max(furthest, Pos(plane).x);
        Steps(1);
    }
    EXPECT_FLOAT_EQ(furthest, 4.0f);
    EXPECT_EQ(called, 1) << "the callback at the end";
}

TEST_F(FlyOversTest, TheBomberCrossesAboveItsTargetWhileAMagazineOfBombsFallsOnIt) {
    shot_test::Fighter* owner = Spawn("player", 1, {0, 0, 0});
    manager_->SpawnBoomberDragon(owner, {10.0f, 0.0f, 0.0f});
    ASSERT_EQ(Under<Dragon>().size(), 1u);
    Dragon* dragon = Under<Dragon>().front();
    ExpectNear(Pos(dragon), {-10.0f, 2.0f, 0.0f}, 1e-3f);
    ASSERT_TRUE(dragon->Anim && dragon->Anim->valid()) << "the rig";
    EXPECT_GT(dragon->Anim->skeleton().scaleX, 0.0f) << "flipped: facing right, its way";
    ASSERT_NE(manager_->BoomberDragon(), nullptr);

    std::vector<float> fires;
    std::size_t seen = 0;
    Vector3 last = Pos(dragon);
    float gone = -1.0f;
    for (int step = 0; step < 128; ++step) {
        Steps(1);
        const std::size_t shots = Under<Projectile>().size();
        for (; seen < shots; ++seen) fires.push_back(engine::Time::time());
        if (dragon->gameObject()->activeSelf()) {
            last = Pos(dragon);
        } else if (gone < 0.0f) {
            gone = engine::Time::time();
        }
    }
    ExpectNear(last, {30.0f, 2.0f, 0.0f}, 0.5f);
    EXPECT_NEAR(gone, 1.35f, 2 * shot_test::kStep);
    ASSERT_EQ(fires.size(), 5u);
    // a quarter of the crossing, then one every fire rate (each wait ends on the step after it)
    EXPECT_NEAR(fires.front(), 0.3375f, shot_test::kStep);
    for (std::size_t i = 1; i < fires.size(); ++i) EXPECT_NEAR(fires[i] - fires[i - 1], 0.1f, shot_test::kStep);
    for (Projectile* p : Under<Projectile>()) ExpectNear(Pos(p), {10.0f, 0.0f, 0.0f}, 1e-3f);
}

TEST_F(FlyOversTest, AParachuteHangsBehindItsOwnerFollowsItAndFoldsAway) {
    shot_test::Fighter* owner = Spawn("faller", 0, {1.0f, 4.0f, 0.0f});
    owner->SetSortingOrder(500);
    Parachute* chute = Parachute::Create(owner);
    ASSERT_NE(chute, nullptr);
    EXPECT_EQ(chute->SG->sortingOrder(), 499);
    owner->SetPos({1.5f, 2.0f, 0.0f});
    Steps(1);
    ExpectNear(chute->transform()->position(), {1.5f, 2.0f, 0.0f}, 1e-5f);
    EXPECT_EQ(Parachute::Find(owner), chute);
    chute->End();
    EXPECT_EQ(Parachute::Find(owner), nullptr) << "folding";
    Steps(64);
    EXPECT_FALSE(chute->gameObject()->activeSelf()) << "back in the pool after its fold";

    // a parachute whose owner went back to its pool folds away by itself
    Parachute* orphan = Parachute::Create(owner);
    ASSERT_NE(orphan, nullptr);
    engine::Destroy(owner->gameObject());
    Steps(64);
    EXPECT_FALSE(orphan->gameObject()->activeSelf());
}

}  // namespace

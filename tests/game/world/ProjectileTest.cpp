// Projectiles in flight over fixture tables, stepped at exact physics steps: where each
// kind is after known steps (straight, guided turn limit and retargeting, thrown apex,
// melee stand, spin), the set-up at the pattern's location, aim spread, follow-up fire once
// and in a loop, the stage's area, sorting from the shooter's height, and a shot whose rows
// are missing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "ShotTestSupport.h"
#include "characters/Shadow.h"
#include "data/FIRE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/object/PoolRef.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "world/GameData.h"
#include "world/GameUtil.h"

namespace {

using engine::Vector3;
using shot_test::Row;

std::string Weapon() {
    return Row("WeaponInfo", {{"ItemID", "gun"}, {"WeaponType", "AR"}, {"AmmoType", "AR"}, {"Range", "150"},
                              {"Magazine", "10"}, {"FireRate", "0.1"}, {"FireID", "F_STRAIGHT"}});
}

std::string Fire(int index, const char* pattern, const char* projectile, const char* angle = "0",
                 const char* fixAngle = "False", int num = 1, const char* location = "(0, 0, 0)") {
    return Row("FireInfo", {{"Index", std::to_string(index)},
                            {"FireID", pattern},
                            {"Num", std::to_string(num)},
                            {"IsFixLocation", "False"},
                            {"FireBone", "BoneGun1"},
                            {"Location", location},
                            {"IsFixAngle", fixAngle},
                            {"Angle", angle},
                            {"AngleRand", "0"},
                            {"ProjectileID", projectile},
                            {"ProjectileDmgRate", "1"}});
}

// A projectile without a picture template ("ghost"), so only the shots themselves spawn.
std::string Projectile(shot_test::Cells cells) {
    std::string row = Row("ProjectileInfo", cells);
    return row;
}

class ProjectileTest : public shot_test::ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        Tables(Weapon(),
               Fire(1, "F_STRAIGHT", "straight") + Fire(2, "F_GUIDED", "guided") + Fire(3, "F_THROW", "throw") +
                   Fire(4, "F_MELEE", "melee") + Fire(5, "F_SPREAD", "straight", "10") +
                   Fire(6, "F_UP", "straight", "0", "True") + Fire(7, "F_LOOP", "looper") +
                   Fire(8, "F_ONCE", "once") + Fire(9, "F_CHILD", "child") + Fire(10, "F_MISSING", "nothing") +
                   Fire(11, "F_SLOW", "slow") + Fire(12, "F_OFFSET", "straight", "0", "False", 1, "(0.5, 0.25, 0)") +
                   Fire(13, "F_SPIN", "spinner") + Fire(14, "F_SMALL", "small") + Fire(15, "F_SMALL_STILL", "small_still") +
                   Fire(16, "F_LARGE", "large"),
               Projectile({{"ProjectileID", "straight"}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", "Straight"},
                           {"Speed", "12.8"}, {"Duration", "1"}}) +
                   Projectile({{"ProjectileID", "slow"}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", "Straight"},
                               {"Speed", "10"}, {"Duration", "1"}}) +
                   Projectile({{"ProjectileID", "spinner"}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", "Straight"},
                               {"Speed", "6.4"}, {"Duration", "1"}, {"Rotate", "2"}}) +
                   Projectile({{"ProjectileID", "guided"}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", "Guided"},
                               {"Speed", "0.64"}, {"Duration", "3"}, {"GuidedStartTime", "0"},
                               {"GuidedEndTime", "1"}, {"GuidedAngle", "15"}}) +
                   Projectile({{"ProjectileID", "throw"}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", "Throw"},
                               {"ThrowHeight", "1.6"}, {"Speed", "6.4"}, {"Duration", "1"}}) +
                   Projectile({{"ProjectileID", "melee"}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", "Straight"},
                               {"Speed", "0"}, {"Duration", "0.25"}}) +
                   Projectile({{"ProjectileID", "looper"}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", "Straight"},
                               {"Speed", "0.64"}, {"Duration", "2"}, {"IsFireProjectile", "True"},
                               {"FireTime", "0.5"}, {"IsLoopFIre", "True"}, {"AddFireID", "F_CHILD"}}) +
                   Projectile({{"ProjectileID", "once"}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", "Straight"},
                               {"Speed", "0.64"}, {"Duration", "2"}, {"IsFireProjectile", "True"},
                               {"FireTime", "0.5"}, {"IsLoopFIre", "False"}, {"AddFireID", "F_CHILD"}}) +
                   Projectile({{"ProjectileID", "child"}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", "Straight"},
                               {"Speed", "0.64"}, {"Duration", "10"}}) +
                   // with pictures: one and the same with and without a trigger, and another
                   Projectile({{"ProjectileID", "small"}, {"Image", "bullet_small"}, {"Scale", "1"},
                               {"MoveType", "Straight"}, {"Speed", "1"}, {"Duration", "1"}, {"IsCollision", "True"}}) +
                   Projectile({{"ProjectileID", "small_still"}, {"Image", "bullet_small"}, {"Scale", "1"},
                               {"MoveType", "Straight"}, {"Speed", "1"}, {"Duration", "1"}}) +
                   Projectile({{"ProjectileID", "large"}, {"Image", "bullet_large"}, {"Scale", "1"},
                               {"MoveType", "Straight"}, {"Speed", "1"}, {"Duration", "1"}, {"IsCollision", "True"}}));
        shooter_ = Spawn("shooter", 1, {0.0f, 0.0f, 0.0f});
    }

    Bullet* Launch(const char* pattern, const Vector3& pos, const Vector3& dir, BaseObject* target = nullptr,
                   float control = 0.0f) {
        const FIRE_INFO::Pattern& rows = FIRE_INFO::Get(pattern);
        EXPECT_FALSE(rows.empty()) << pattern;
        Bullet* bullet = Bullet::Create(shooter_, pos, dir, 100, control, WEAPON_INFO::Get("gun"), rows.front(), target);
        EXPECT_NE(bullet, nullptr);
        bullet->Play(true);
        return bullet;
    }

    static float AngleOf(const Vector3& v) { return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg; }
    static bool Gone(const Bullet* b) { return b->Removed && !b->gameObject()->activeSelf(); }

    shot_test::Fighter* shooter_ = nullptr;
};

TEST_F(ProjectileTest, AStraightShotMovesItsSpeedAStepAndEndsAtTheFirstStepPastItsDuration) {
    Bullet* b = Launch("F_STRAIGHT", {0, 0, 0}, {1, 0, 0});
    EXPECT_NEAR(b->Trans->position().x, 0.2f, 1e-5f) << "the first step runs at once, with elapsed 0";
    Steps(10);
    EXPECT_NEAR(b->Trans->position().x, 0.2f * 11, 1e-4f);
    Steps(54);  // elapsed exactly 1: still a step
    EXPECT_FALSE(Gone(b));
    EXPECT_NEAR(b->Trans->position().x, 0.2f * 65, 1e-3f);
    Steps(1);
    EXPECT_TRUE(Gone(b)) << "the first step whose elapsed time exceeds the duration ends it";

    // A speed of 10 at a physics step of 0.02 s moves 0.2 units a step.
    engine::Time::SetFixedDeltaTime(0.02f);
    Bullet* slow = Launch("F_SLOW", {0, 0, 0}, {1, 0, 0});
    const float x0 = slow->Trans->position().x;
    engine::Headless::StepFrames(1, 0.02f);
    EXPECT_NEAR(slow->Trans->position().x - x0, 0.2f, 1e-5f);
}

// A straight row's flight is stepped in place, and by the move alone when nothing else can
// change: it must fly as the kind's own straight step flies a thrown row in a stage without
// a throw curve, to the bit, whatever the row adds to the move.
TEST_F(ProjectileTest, AStraightRowFliesAsTheKindsStraightStepFliesAThrownRowWithoutACurve) {
    struct Case {
        const char* title;
        const char* accel;
        const char* rotate;
        const char* shadow;
    };
    const Case cases[] = {
        {"the move alone", "0", "0", "False"},
        {"speeding up for a while", "40", "0", "False"},
        {"spinning", "0", "2", "False"},
        {"with a shadow", "0", "0", "True"},
        {"all of them", "-3", "-1.5", "True"},
    };
    const auto row = [](const std::string& id, const char* move, const Case& test) {
        return Projectile({{"ProjectileID", id}, {"Image", "ghost"}, {"Scale", "1"}, {"MoveType", move},
                           {"Speed", "6.4"}, {"Duration", "1"}, {"Accel", test.accel}, {"AccelStartTime", "0.1"},
                           {"AccelEndTime", "0.5"}, {"Rotate", test.rotate}, {"IsShadow", test.shadow},
                           {"ShadowScale", "0.5"}});
    };
    std::string fires, projectiles;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string n = std::to_string(i);
        fires += Fire(static_cast<int>(2 * i + 1), ("F_S" + n).c_str(), ("s" + n).c_str()) +
                 Fire(static_cast<int>(2 * i + 2), ("F_T" + n).c_str(), ("t" + n).c_str());
        projectiles += row("s" + n, "Straight", cases[i]) + row("t" + n, "Throw", cases[i]);
    }
    Tables(Weapon(), fires, projectiles);
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    Shadow::RegisterTemplate();
    GameData::Inst()->CurveThrowMove = engine::AnimationCurve();
    engine::LogCapture log;  // a thrown row without a curve is logged once

    using engine::Mathf::SameBits;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].title);
        const std::string n = std::to_string(i);
        const Vector3 dir(-0.6f, 0.8f, 0.0f);
        Bullet* straight = Launch(("F_S" + n).c_str(), {0.3f, -0.7f, 0.0f}, dir);
        Bullet* thrown = Launch(("F_T" + n).c_str(), {0.3f, -0.7f, 0.0f}, dir);
        ASSERT_EQ(straight->MyShadow.get() != nullptr, std::strcmp(cases[i].shadow, "True") == 0);
        for (int step = 0; step < 64; ++step) {
            SCOPED_TRACE(step);
            ASSERT_FALSE(Gone(straight));
            EXPECT_TRUE(SameBits(straight->Trans->position(), thrown->Trans->position()));
            EXPECT_TRUE(SameBits(straight->Trans->rotation(), thrown->Trans->rotation()));
            EXPECT_TRUE(SameBits(straight->Accel, thrown->Accel));
            if (const engine::Transform* shadow = straight->MyShadow.get()) {
                EXPECT_TRUE(SameBits(shadow->position(), thrown->MyShadow->position()));
            }
            Steps(1);
        }
        straight->Remove();
        thrown->Remove();
    }
}

TEST_F(ProjectileTest, ASpinningShotTurnsRotateTimesFiftyDegreesASecondClockwiseToTheRightAndBackToTheLeft) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Bullet* b = Launch("F_SPIN", {0, 0, 0}, {side, 0, 0});
        const float start = AngleOf(b->Trans->rotation() * Vector3::right());
        Steps(3);
        const float turned = AngleOf(b->Trans->rotation() * Vector3::right()) - start;
        EXPECT_NEAR(turned, -side * 2.0f * 50.0f * shot_test::kStep * 3.0f, 1e-3f);
        EXPECT_NEAR(b->Trans->position().x, side * 0.1f * 4.0f, 1e-5f) << "it flies on meanwhile";
        b->Remove();
    }
}

TEST_F(ProjectileTest, AShotIsSetUpAtItsFirePointMovedByItsPatternsLocationTurnedToItsWay) {
    const struct {
        const char* pattern;
        Vector3 from, dir, at;
    } cases[] = {
        {"F_STRAIGHT", {1.5f, 2.0f, 0}, {1, 0, 0}, {1.5f, 2.0f, 0}},
        {"F_STRAIGHT", {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}},
        {"F_STRAIGHT", {0, -3.0f, 0}, {0, 1, 0}, {0, -3.0f, 0}},
        {"F_OFFSET", {1.5f, 2.0f, 0}, {1, 0, 0}, {2.0f, 2.25f, 0}},
        {"F_OFFSET", {1.5f, 2.0f, 0}, {-1, 0, 0}, {1.0f, 2.25f, 0}},   // mirrored for a shot to the left
        {"F_OFFSET", {0, 0, 0}, {0, 1, 0}, {-0.25f, 0.5f, 0}},         // turned a quarter from the right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " from " << c.from.x << ", " << c.from.y);
        Bullet* b = Bullet::Create(shooter_, c.from, c.dir, 100, 0.0f, WEAPON_INFO::Get("gun"),
                                   FIRE_INFO::Get(c.pattern).front(), nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->Trans->position().x, c.at.x, 1e-5f);
        EXPECT_NEAR(b->Trans->position().y, c.at.y, 1e-5f);
        b->Remove();
    }
}

TEST_F(ProjectileTest, AimSpreadIsNarrowedByControlAndAFixedAngleIgnoresTheAim) {
    const struct {
        const char* pattern;
        Vector3 aim;
        float control;
        float angle;
    } cases[] = {
        {"F_SPREAD", {1, 0, 0}, 0.0f, 10.0f},
        {"F_SPREAD", {1, 0, 0}, 1.0f, 5.0f},    // (10 +- 0) / (1 + 1)
        {"F_UP", {-1, 0, 0}, 0.0f, 90.0f},      // fixed angle 0: straight up
        {"F_UP", {1, -1, 0}, 3.0f, 90.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " control " << c.control);
        Bullet* b = Launch(c.pattern, {0, 0, 0}, c.aim.normalized(), nullptr, c.control);
        EXPECT_NEAR(AngleOf(b->Dir), c.angle, 1e-3f);
        b->Remove();
    }
}

TEST_F(ProjectileTest, AGuidedShotTurnsAtMostItsLimitAStepAndRetargetsTheNearestEnemy) {
    // The target's centre seen from the shot after its first move, at the given angle.
    const struct {
        float targetAngle;
        float turned;
    } cases[] = {{170.0f, 15.0f}, {-5.0f, -5.0f}, {40.0f, 15.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetAngle);
        const float rad = c.targetAngle * engine::Mathf::Deg2Rad;
        const Vector3 shotAt{0.01f, 0.0f, 0.0f};
        shot_test::Fighter* target = Spawn("target", 0, shotAt + Vector3(std::cos(rad), std::sin(rad), 0) * 5.0f);
        target->SetPos(target->Trans->position() - target->LocalCenter);
        Bullet* b = Launch("F_GUIDED", {0, 0, 0}, {1, 0, 0}, target);
        EXPECT_NEAR(AngleOf(b->Dir), c.turned, 1e-2f);
        EXPECT_NEAR(AngleOf(b->GroundDir), c.turned, 1e-2f);
        b->Remove();
        target->gameObject()->SetActive(false);
        fighters_.pop_back();
    }

    // The target goes away: the shot flies on and takes the nearest enemy within 100 units.
    shot_test::Fighter* first = Spawn("first", 0, {0.0f, 3.0f, 0.0f});
    shot_test::Fighter* near = Spawn("near", 0, {6.0f, -2.0f, 0.0f});
    Spawn("far", 0, {40.0f, 0.0f, 0.0f});
    Spawn("friend", 1, {1.0f, -1.0f, 0.0f});
    Bullet* b = Launch("F_GUIDED", {0, 0, 0}, {1, 0, 0}, first);
    Steps(2);
    first->Remove();
    const Vector3 heading = b->Dir;
    for (int i = 0; i < 7 && b->Target() != near; ++i) Steps(1);
    EXPECT_EQ(b->Target(), near) << "within 0.1 s, the nearest enemy (never a friend)";
    EXPECT_NEAR(AngleOf(b->Dir), AngleOf(heading), 1e-3f) << "no turn while it had no target";

    // Past the guided window it neither turns nor searches.
    Steps(64);
    const Vector3 late = b->Dir;
    Steps(10);
    EXPECT_NEAR(AngleOf(b->Dir), AngleOf(late), 1e-4f);

    // Already heading for its target, a shot turned from outside faces its way again at its next step.
    shot_test::Fighter* ahead = Spawn("ahead", 0, {5.0f, 0.0f, 0.0f});
    ahead->SetPos(ahead->Trans->position() - ahead->LocalCenter);
    Bullet* straight = Launch("F_GUIDED", {0, 0, 0}, {1, 0, 0}, ahead);
    Steps(2);
    straight->Trans->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Steps(1);
    EXPECT_NEAR(AngleOf(straight->Trans->rotation() * Vector3::right()), AngleOf(straight->Dir), 1e-3f);
}

// A new life turns its shot to its direction's angle; the rotation may come from an earlier
// shot sent the same way, and must be the one the angle gives, to the bit: a direction of -0
// faces the other way round from one of +0, and more directions than are remembered come
// round again.
TEST_F(ProjectileTest, AShotSetUpToADirectionSeenBeforeTurnsAsItsAngleTurnsIt) {
    const Vector3 ways[] = {{-1.0f, 0.0f, 0.0f}, {-1.0f, -0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},   {0.6f, 0.8f, 0.0f},
                            {0.0f, -1.0f, 0.0f}, {-0.0f, 1.0f, 0.0f},  {1e-6f, 0.0f, 0.0f}, {-1e-6f, 0.0f, 0.0f},
                            {-1.0f, -0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    for (int round = 0; round < 2; ++round) {
        for (const Vector3& way : ways) {
            // a strike keeps its direction as given; a flight's is turned by its pattern's angle
            for (const char* pattern : {"F_MELEE", "F_STRAIGHT"}) {
                SCOPED_TRACE(testing::Message() << pattern << " to " << way.x << ", " << way.y << " round " << round);
                Bullet* b = Bullet::Create(shooter_, {0, 0, 0}, way, 100, 0.0f, WEAPON_INFO::Get("gun"),
                                           FIRE_INFO::Get(pattern).front(), nullptr);
                ASSERT_NE(b, nullptr);
                const Vector3 d = b->Dir;
                const float angle =
                    d.magnitude() < 0.00001f ? (d.x >= 0.0f ? 0.0f : 180.0f) : std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
                const engine::Quaternion plain = engine::Quaternion::Euler(0.0f, 0.0f, angle);
                const engine::Quaternion& got = b->Trans->localRotation();
                EXPECT_EQ(std::memcmp(&got, &plain, sizeof plain), 0)
                    << got.x << " " << got.y << " " << got.z << " " << got.w << " for " << angle;
                b->Remove();
            }
        }
    }
}

TEST_F(ProjectileTest, AThrownShotArcsAboveItsPathToEitherSideAndFliesStraightWithoutACurve) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Bullet* b = Launch("F_THROW", {1, 0, 0}, {side, 0, 0});
        Steps(32);  // elapsed 0.5 on a linear curve: half way
        EXPECT_NEAR(b->Trans->position().x, 1.0f + side * 3.2f, 1e-3f);
        EXPECT_NEAR(b->Trans->position().y, 6.4f * 1.6f / 4.0f, 1e-3f) << "|d| x p / 4 above the path, upwards";
        EXPECT_GT(b->SimulationHeight, 2.5f);
        Steps(32);
        EXPECT_NEAR(b->Trans->position().x, 1.0f + side * 6.4f, 1e-3f);
        EXPECT_NEAR(b->Trans->position().y, 0.0f, 1e-3f);
        Steps(1);
        EXPECT_TRUE(Gone(b));
    }

    engine::LogCapture log;
    GameData::Inst()->CurveThrowMove = engine::AnimationCurve();
    Bullet* b = Launch("F_THROW", {0, 0, 0}, {1, 0, 0});
    Steps(32);
    EXPECT_NEAR(b->Trans->position().x, 0.1f * 33, 1e-3f);
    EXPECT_NEAR(b->Trans->position().y, 0.0f, 1e-5f);
    EXPECT_TRUE(log.Contains("throw curve"));
}

// The strike takes the pooled copy a flight had, whose Update was switched off for that
// flight: the stand's end must be reached all the same.
TEST_F(ProjectileTest, AMeleeStrikeStandsItsRangeAheadForItsDuration) {
    Bullet* flown = Launch("F_STRAIGHT", {0, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(flown->frameHookOn(engine::Behaviour::kUpdateHook)) << "a plain flight needs no Update";
    EXPECT_TRUE(flown->frameHookOn(engine::Behaviour::kFixedUpdateHook));
    flown->Remove();
    Bullet* b = Launch("F_MELEE", {0, 1, 0}, {1, 0, 0});
    ASSERT_EQ(b, flown) << "the pool hands out the copy given back";
    EXPECT_TRUE(b->frameHookOn(engine::Behaviour::kUpdateHook));
    EXPECT_TRUE(b->IsMelee());
    EXPECT_NEAR(b->Trans->position().x, 1.5f, 1e-5f) << "Range 150: 1.5 units along the aim";
    EXPECT_NEAR(b->Trans->position().y, 1.0f, 1e-5f);
    Steps(15);
    EXPECT_FALSE(Gone(b));
    EXPECT_NEAR(b->Trans->position().x, 1.5f, 1e-5f) << "it moves nowhere";
    Steps(1);
    EXPECT_TRUE(Gone(b));
}

TEST_F(ProjectileTest, FollowUpPatternsFireOnceOrEveryFireTimeWhileTheShotLives) {
    const struct {
        const char* pattern;
        int children;
    } cases[] = {{"F_ONCE", 1}, {"F_LOOP", 4}};  // loop: at 0.5, 1, 1.5 and 2 s of a 2 s flight
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const int before = ObjectPool::Inst()->SpawnedCount();
        Bullet* b = Launch(c.pattern, {0, 0, 0}, {1, 0, 0});
        Steps(31);
        EXPECT_EQ(ObjectPool::Inst()->SpawnedCount() - before, 1) << "nothing before 0.5 s";
        EXPECT_TRUE(b->frameHookOn(engine::Behaviour::kUpdateHook)) << "its fire is still to come";
        Steps(1);
        EXPECT_EQ(ObjectPool::Inst()->SpawnedCount() - before, 2);
        EXPECT_EQ(b->frameHookOn(engine::Behaviour::kUpdateHook), c.children > 1) << "a single group has gone";
        Steps(97);
        EXPECT_TRUE(Gone(b));
        EXPECT_EQ(ObjectPool::Inst()->SpawnedCount() - before, c.children);
    }
}

TEST_F(ProjectileTest, TheAreaTheHeightAndMissingRowsBoundAShot) {
    // The stage's area grown by one unit: a shot is removed where it leaves it.
    Projectile::SetArea(engine::Rect(-2.1f, -2.0f, 4.2f, 4.0f));
    Bullet* b = Launch("F_STRAIGHT", {0, 0, 0}, {1, 0, 0});
    Steps(14);
    EXPECT_FALSE(Gone(b));
    Steps(1);
    EXPECT_TRUE(Gone(b)) << "past x = 3.1";
    Projectile::ClearArea();

    // Sorting takes the shooter's height: 1.2 gives an offset of 1200.
    Bullet* sorted = Launch("F_STRAIGHT", {0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(sorted->AddOrder, 1200);
    EXPECT_EQ(sorted->SG->sortingOrder(), GameUtil::CalSortingOrder(sorted->GroundPos()) + 1200);
    sorted->SetHeight(0.5f);
    EXPECT_NEAR(sorted->GroundPos().y, sorted->Trans->position().y - 0.5f, 1e-6f);
    sorted->Remove();

    // A pattern row naming no projectile: removed in its set-up; SetHeight and Play do nothing.
    const FIRE_INFO::Pattern& rows = FIRE_INFO::Get("F_MISSING");
    Bullet* missing = Bullet::Create(shooter_, {0, 0, 0}, {1, 0, 0}, 10, 0, WEAPON_INFO::Get("gun"), rows.front(), nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(Gone(missing));
    missing->SetHeight(2.0f);
    missing->Play(true);
    EXPECT_EQ(missing->GroundHeight, 0.0f);
    EXPECT_TRUE(Gone(missing));

    // A shot without its shooter is removed the same way.
    Bullet* orphan = Bullet::Create(nullptr, {0, 0, 0}, {1, 0, 0}, 10, 0, nullptr, FIRE_INFO::Get("F_STRAIGHT").front(), nullptr);
    ASSERT_NE(orphan, nullptr);
    EXPECT_TRUE(Gone(orphan));
}

// Remove resets a shot, so its next set-up only marks it live again; a shot given back any
// other way is reset at its next set-up. Either way it comes back as it first came out.
TEST_F(ProjectileTest, AShotComesBackFromThePoolAsItFirstCameOutWhicheverWayItWentBack) {
    const FireInfo* fire = FIRE_INFO::Get("F_GUIDED").front();
    const auto create = [&] {
        return Bullet::Create(shooter_, {0.5f, 0.25f, 0.0f}, {0, 1, 0}, 100, 0.0f, WEAPON_INFO::Get("gun"), fire, nullptr);
    };
    // to the bit
    struct State {
        bool removed, removing, damaged, targeted;
        int damage, addOrder;
        float speed, control, accel, height, findTime, findRange;
        Vector3 dir, from, groundDir, groundFrom, groundTo, position;
        engine::Quaternion rotation;

        bool operator==(const State& o) const {
            using engine::Mathf::SameBits;
            return removed == o.removed && removing == o.removing && damaged == o.damaged && targeted == o.targeted &&
                   damage == o.damage && addOrder == o.addOrder && SameBits(speed, o.speed) &&
                   SameBits(control, o.control) && SameBits(accel, o.accel) && SameBits(height, o.height) &&
                   SameBits(findTime, o.findTime) && SameBits(findRange, o.findRange) && SameBits(dir, o.dir) &&
                   SameBits(from, o.from) && SameBits(groundDir, o.groundDir) && SameBits(groundFrom, o.groundFrom) &&
                   SameBits(groundTo, o.groundTo) && SameBits(position, o.position) && SameBits(rotation, o.rotation);
        }
    };
    const auto stateOf = [&](const Bullet* b) {
        return State{b->Removed, b->Removing, b->IsDamaged(shooter_), b->Target() != nullptr, b->Damage, b->AddOrder,
                     b->Speed, b->Control, b->Accel, b->GroundHeight, b->FindTime, b->FindRange, b->Dir, b->From,
                     b->GroundDir, b->GroundFrom, b->GroundTo, b->Trans->position(), b->Trans->localRotation()};
    };
    Bullet* b = create();
    ASSERT_NE(b, nullptr);
    const State first = stateOf(b);

    const struct {
        const char* way;
        void (*giveBack)(Bullet*);
    } ways[] = {{"removed", [](Bullet* shot) { shot->Remove(); }},
                {"despawned", [](Bullet* shot) { ObjectPool::Despawn(shot->Trans); }},
                {"removed again", [](Bullet* shot) { shot->Remove(); }}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        b->Play(true);
        Steps(3);
        b->SetHeight(0.75f);
        b->SetTarget(shooter_);
        b->AddDamaged(shooter_);
        b->AddOrder = 7;
        b->Accel = 2.0f;
        b->FindTime = 9.0f;
        w.giveBack(b);
        Bullet* again = create();
        ASSERT_EQ(again, b) << "the shot idle longest comes back";
        const State now = stateOf(again);
        EXPECT_TRUE(now == first);
        EXPECT_FALSE(now.damaged);
        EXPECT_EQ(now.addOrder, 0);
        EXPECT_EQ(now.height, 0.0f);
    }
    b->Remove();
}

// A shot gone keeps its visual parked under it; the shot's next life takes it again when its
// row shows the same picture, placed and switched as a spawned one, and gives it back to the
// pool for another picture.
TEST_F(ProjectileTest, AShotsVisualWaitsUnderItForItsNextLifeWithTheSamePicture) {
    Bullet* b = Launch("F_SMALL", {0, 0, 0}, {1, 0, 0});
    engine::Transform* visual = b->Resource.get();
    ASSERT_NE(visual, nullptr);
    auto* trigger = visual->GetComponent<engine::Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->enabled());
    const engine::PoolRef<engine::Transform> firstLife(visual);
    visual->SetLocalPosition({0.3f, 0.1f, 0.0f});
    visual->SetLocalScale({2.0f, 2.0f, 2.0f});
    b->Remove();
    EXPECT_EQ(visual->parent(), b->Trans) << "parked under its shot";
    EXPECT_FALSE(visual->gameObject()->activeSelf());
    EXPECT_FALSE(firstLife) << "its life ends with the shot's, as at a give-back";

    const struct {
        const char* pattern;
        bool trigger;
    } sameLook[] = {{"F_SMALL_STILL", false}, {"F_SMALL", true}};
    for (const auto& c : sameLook) {
        SCOPED_TRACE(c.pattern);
        Bullet* again = Launch(c.pattern, {1, 0, 0}, {1, 0, 0});
        ASSERT_EQ(again, b) << "the shot idle longest comes back";
        EXPECT_EQ(again->Resource.get(), visual);
        EXPECT_TRUE(visual->gameObject()->activeInHierarchy());
        EXPECT_EQ(visual->localPosition(), Vector3::zero()) << "placed as a spawn places it";
        EXPECT_EQ(visual->localScale(), Vector3::one());
        EXPECT_EQ(trigger->enabled(), c.trigger);
        again->Remove();
    }

    const int idle = ObjectPool::Inst()->IdleCount("BULLET_SMALL");
    Bullet* large = Launch("F_LARGE", {0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(large, b);
    ASSERT_NE(large->Resource.get(), nullptr);
    EXPECT_NE(large->Resource.get(), visual);
    EXPECT_EQ(large->Resource->parent(), large->Trans);
    EXPECT_EQ(ObjectPool::Inst()->IdleCount("BULLET_SMALL"), idle + 1) << "the other picture went back to the pool";
    EXPECT_NE(visual->parent(), large->Trans);

    // A picture with no idle copy takes the one parked longest before the pool grows.
    engine::Transform* largeVisual = large->Resource.get();
    Bullet* second = Launch("F_SMALL", {0, 0, 0}, {1, 0, 0});
    ASSERT_NE(second, b);
    EXPECT_EQ(second->Resource.get(), visual) << "from the pool's idle copies";
    large->Remove();
    second->Remove();
    Bullet* stealer = Launch("F_SMALL", {0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(stealer, b);
    EXPECT_EQ(stealer->Resource.get(), visual) << "taken from under the other shot";
    EXPECT_EQ(visual->parent(), stealer->Trans);
    EXPECT_TRUE(visual->gameObject()->activeInHierarchy());
    Bullet* robbed = Launch("F_LARGE", {0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(robbed, second);
    EXPECT_EQ(robbed->Resource.get(), largeVisual) << "its own was taken: it spawns one, the large one given back";
    EXPECT_EQ(ObjectPool::Inst()->IdleCount("BULLET_SMALL") + ObjectPool::Inst()->IdleCount("BULLET_LARGE"), 0)
        << "no copy was made";
}

// Shots come back from the pool in the order they went, so a picture with no idle copy is taken
// from under the shot that went back last: the shots before it in line keep their own.
TEST_F(ProjectileTest, APictureWithNoIdleCopyIsTakenFromTheShotLastInLine) {
    Bullet* large = Launch("F_LARGE", {0, 0, 0}, {1, 0, 0});
    Bullet* first = Launch("F_SMALL", {0, 0, 0}, {1, 0, 0});
    Bullet* last = Launch("F_SMALL", {0, 0, 0}, {1, 0, 0});
    engine::Transform* largeVisual = large->Resource.get();
    engine::Transform* firstVisual = first->Resource.get();
    engine::Transform* lastVisual = last->Resource.get();
    ASSERT_NE(largeVisual, nullptr);
    ASSERT_NE(firstVisual, nullptr);
    ASSERT_NE(lastVisual, nullptr);
    large->Remove();
    first->Remove();
    last->Remove();

    Bullet* taker = Launch("F_SMALL", {0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(taker, large);
    EXPECT_EQ(taker->Resource.get(), lastVisual) << "taken from under the shot that went back last";
    Bullet* again = Launch("F_SMALL", {0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->Resource.get(), firstVisual) << "the next in line keeps its own";
    Bullet* robbed = Launch("F_LARGE", {0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(robbed, last);
    EXPECT_EQ(robbed->Resource.get(), largeVisual) << "the picture the first taker gave back";
    EXPECT_EQ(ObjectPool::Inst()->IdleCount("BULLET_SMALL") + ObjectPool::Inst()->IdleCount("BULLET_LARGE"), 0)
        << "no copy was made";
}

}  // namespace

// Ejected shells with scripted draws: a bounce lands where its draws say and leaves after
// its lying time, a drop falls to its shooter's ground line and keeps its sorting order, a
// shell of no type stays put, and the landing sound is one of the row's sounds.

#include "world/BulletShell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../data/DataTestSupport.h"
#include "core/GameCtrl.h"
#include "core/Pool_World.h"
#include "core/SecureConverter.h"
#include "data/SHELL_INFO.h"
#include "data/records/ShellInfo.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "support/RuntimeFixture.h"
#include "support/ScriptedRandom.h"
#include "world/GameUtil.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"

namespace {

using testing_support::ScopedSharedRandom;
using testing_support::ScriptedRandom;

constexpr float kFrame = 1.0f / 64.0f;  // exact steps, so the phase ends fall on frames

class Shooter final : public BaseObject {};

class BulletShellTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        SecureConverter::XorCode();
        GameCtrl::Reset();
        BulletShell::RegisterTemplate();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        shooter_ = engine::GameObject::Create("shooter")->AddComponent<Shooter>();
        shooter_->SetPos({1.0f, 0.0f, 0.0f});
    }

    static engine::Vector3 Pos(const BulletShell* shell) { return shell->Trans->position(); }
    static int Order(const BulletShell* shell) { return shell->SG->sortingOrder(); }
    // frames until the shell is back in the pool (at most `limit`)
    static int FramesUntilGone(const BulletShell* shell, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kFrame);
            if (!shell->gameObject()->activeSelf()) return i;
        }
        return -1;
    }

    Shooter* shooter_ = nullptr;
};

const char* kShells =
    "BOUNCE|ShootBounce|shell_9mm|S_A&S_B&S_C|0.8|1\n"
    "DROP|ShootDrop|shell_12g|S_HEAVY|1.1|-1\n"
    "LOOSE|None|shell_9mm||1|0";

TEST_F(BulletShellTest, ABounceLandsWhereItsDrawsSayAndLeavesAfterItsLyingTime) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<ShellInfoTable>(kShells)));
    const struct {
        const char* name;
        float dx, dy, flight, lie;
        int slideRoll;      // below 50 slides
        float removeExtra;  // the draw over [0, 0.2] added to the lying time
    } cases[] = {
        {"far right, sliding", 2.0f, -1.0f, 0.5f, 0.25f, 10, 0.1f},
        {"left, lying still", -2.0f, 1.0f, 1.0f, 0.5f, 90, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom draws;
        draws.Floats({c.dx, c.dy, c.flight, c.lie}).Ints({0, 1, c.slideRoll});  // spin, sound, slide
        if (c.slideRoll < 50) draws.Ints({90}).Floats({0.2f});  // the spin stays; the slide's speed
        draws.Floats({c.removeExtra});
        ScopedSharedRandom scope(draws);

        const engine::Vector3 muzzle{1.5f, 1.2f, 0.0f};
        BulletShell* shell = BulletShell::CreateShell(shooter_, SHELL_INFO::Get("BOUNCE"), muzzle, 500);
        ASSERT_NE(shell, nullptr);
        EXPECT_FLOAT_EQ(shell->GetScale(), 0.8f);
        const engine::Vector2 to{1.0f + c.dx, c.dy};
        EXPECT_FLOAT_EQ(shell->To.x, to.x);
        EXPECT_FLOAT_EQ(shell->To.y, to.y);
        EXPECT_NEAR(Pos(shell).x, muzzle.x, 1e-5f) << "the flight starts at the muzzle";
        EXPECT_NEAR(Pos(shell).y, muzzle.y, 1e-5f);

        // Half way: on the arc over the straight line, sorted by its ground line.
        const int flightFrames = static_cast<int>(c.flight / kFrame);
        Frames(flightFrames / 2, kFrame);
        EXPECT_GT(Pos(shell).y, (muzzle.y + to.y) * 0.5f) << "the arc rises above the straight path";
        const engine::Vector3 ground{muzzle.x + (to.x - muzzle.x) * 0.5f, 0.0f + (to.y - 0.0f) * 0.5f, 0.0f};
        EXPECT_EQ(Order(shell), GameUtil::CalSortingOrder(ground));

        // Landed: close to its landing point, within the bounds around the shooter.
        Frames(flightFrames - flightFrames / 2, kFrame);
        // (the last step of the flight is one frame short of the end)
        EXPECT_NEAR(Pos(shell).x, to.x, 0.25f);
        EXPECT_NEAR(Pos(shell).y, to.y, 0.25f);
        EXPECT_LE(std::abs(Pos(shell).x - 1.0f), 2.0f + 0.25f);
        EXPECT_TRUE(shell->gameObject()->activeSelf());
        EXPECT_TRUE(shell->IsValid());

        // Gone after the lying time (the slide or the stillness) plus 1 - T + the extra.
        const float after = c.lie + (1.0f - c.lie + c.removeExtra);
        const int gone = FramesUntilGone(shell, 200);
        EXPECT_NEAR(gone * kFrame, after, 2.5f * kFrame);
        EXPECT_LE(gone * kFrame, 1.2f + 2.5f * kFrame);
        EXPECT_EQ(draws.Left(), 0u);
    }
}

TEST_F(BulletShellTest, ADropFallsToTheShootersGroundLineAndKeepsItsOrder) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<ShellInfoTable>(kShells)));
    ScriptedRandom draws;
    // x offset, the wait before the fall, the fall time; the spin, the sound (the one of one)
    draws.Floats({-0.25f, 0.0625f, 0.5f}).Ints({1, 0});
    ScopedSharedRandom scope(draws);

    shooter_->SetPos({1.0f, -0.5f, 0.0f});
    const engine::Vector3 muzzle{1.5f, 0.7f, 0.0f};
    BulletShell* shell = BulletShell::CreateShell(shooter_, SHELL_INFO::Get("DROP"), muzzle, 300);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(Order(shell), 299) << "a row's offset of -1 draws it just behind its shooter";
    EXPECT_FLOAT_EQ(shell->To.x, 1.25f);
    EXPECT_FLOAT_EQ(shell->To.y, -0.5f);

    Frames(4, kFrame);  // the wait
    EXPECT_NEAR(Pos(shell).y, muzzle.y, 1e-5f);
    Frames(16, kFrame);
    EXPECT_NEAR(Pos(shell).y, muzzle.y + (-0.5f - muzzle.y) * 0.5f, 1e-4f) << "a straight, even fall";
    Frames(16, kFrame);
    EXPECT_NEAR(Pos(shell).x, 1.25f, 0.02f);
    EXPECT_NEAR(Pos(shell).y, -0.5f, 0.05f);
    EXPECT_EQ(Order(shell), 299) << "a drop keeps its order";
    EXPECT_FALSE(shell->IsValid()) << "landed within 0.6 s: waiting for its removal";
    EXPECT_NEAR(FramesUntilGone(shell, 200) * kFrame, 1.0f, 1.5f * kFrame);
    EXPECT_EQ(draws.Left(), 0u);
}

TEST_F(BulletShellTest, AShellOfNoTypeStaysAndTheLandingSoundIsOneOfTheRows) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<ShellInfoTable>(kShells)));
    {
        ScriptedRandom none;
        ScopedSharedRandom scope(none);
        BulletShell* loose = BulletShell::CreateShell(shooter_, SHELL_INFO::Get("LOOSE"), {2.0f, 2.0f, 0.0f}, 0);
        ASSERT_NE(loose, nullptr);
        Frames(300, kFrame);
        EXPECT_TRUE(loose->gameObject()->activeSelf());
        EXPECT_NEAR(Pos(loose).x, 2.0f, 1e-5f);
        EXPECT_EQ(none.Count(), 0u) << "no motion, no draws";
    }
    ScriptedRandom draws;
    ScopedSharedRandom scope(draws);
    BulletShell* shell = BulletShell::CreateShell(shooter_, SHELL_INFO::Get("LOOSE"), {1.0f, 1.0f, 0.0f}, 0);
    ASSERT_NE(shell, nullptr);
    draws.Ints({0});  // an empty cell: one empty id, which plays nothing
    shell->PlaySound();
    shell->Data = SHELL_INFO::Get("BOUNCE");
    draws.Ints({2});  // the landing sound among three
    shell->PlaySound();
    ASSERT_EQ(draws.Count(ScriptedRandom::Kind::Int), 2u);
    EXPECT_EQ(draws.Draws().back().min, 0.0);
    EXPECT_EQ(draws.Draws().back().max, 3.0);
}

}  // namespace

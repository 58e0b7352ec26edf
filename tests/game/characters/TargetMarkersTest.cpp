// The player's target markers: the ground ring's spawn and despawn widths, its follow, the
// marker list of the target manager, and the attack-range circle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/TargetGround.h"
#include "characters/TargetManager.h"
#include "characters/TargetRange.h"
#include "core/Pool_World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Headless.h"
#include "game/characters/CharTestSupport.h"
#include "world/Circle.h"
#include "world/Ellipse.h"
#include "world/PoolTemplates.h"

namespace {

using engine::Vector3;

// a target of a given marker radius
class Marked final : public BaseObject {
public:
    // Set per target, so a test decides the size the ring reads through Radius().
    float radius = 0.4f;
    float Radius() const override { return radius; }
};

// Registers the marker templates and the pool they come from. The manager's hooks are static, so
// they are reset on both sides of a test.
class TargetMarkersTest : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        TargetManager::ResetHooks();
        TargetGround::RegisterTemplate();
        TargetRange::RegisterTemplate();
        TargetManager::RegisterTemplate();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
    }
    void TearDown() override {
        TargetManager::ResetHooks();
        CharFixture::TearDown();
    }
    static Marked* Target(float radius, const Vector3& at) {
        // The game object owns the component, so the test holds a plain pointer and frees nothing.
        Marked* m = engine::GameObject::Create("target")->AddComponent<Marked>();
        m->radius = radius;
        m->Trans->SetPosition(at);
        return m;
    }
    // The cast drops a fraction of a frame, and the extra frame makes up for it: 0.3 s runs 18 + 1
    // frames, just past the end of the animation.
    static void Seconds(float s) { engine::Headless::StepFrames(static_cast<int>(s * 60.0f) + 1); }
};

TEST_F(TargetMarkersTest, TheGroundRingShrinksOntoItsTargetAndWidensAsItGoes) {
    struct Case {
        float radius, openAdd;
    };
    // The opening widths fit half the radius kept between 0.5 and 3: 0.4 gives 0.2, raised to 0.5;
    // 10 gives 5, cut to 3; 2 gives 1 as it is.
    for (const Case& test : {Case{0.4f, 0.5f}, Case{10.0f, 3.0f}, Case{2.0f, 1.0f}}) {
        SCOPED_TRACE(test.radius);
        Marked* target = Target(test.radius, {3, -1, 0});
        TargetGround* ground = TargetGround::Create();
        ASSERT_NE(ground, nullptr);
        // The width is read before a frame runs, so Spawn itself must set the open value.
        ground->Spawn(target, 0.3f);
        EXPECT_FLOAT_EQ(ground->Add(), test.openAdd) << "it starts open";
        EXPECT_FLOAT_EQ(ground->Radius, test.radius);
        Seconds(0.3f);
        EXPECT_NEAR(ground->Add(), 0.0f, 1e-5f) << "and closes onto the target";
        EXPECT_NEAR(ground->MyEllipse->A(), 1.0f, 1e-5f);
        EXPECT_EQ(ground->transform()->position(), Vector3(3, -1, 0)) << "under its feet";
        const engine::LineRenderer* line = ground->MyEllipse->Line;
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->sortingOrder(), TargetGround::kSortingOrder);
        float widest = 0.0f;
        // The ring stands at x 3, yet its widest point equals the radius, so the line's points are
        // relative to the ring.
        for (const Vector3& p : line->positions()) widest = std::max(widest, std::abs(p.x));
        EXPECT_NEAR(widest, test.radius, 1e-3f) << "half-axis Radius + Add";

        target->Trans->SetPosition({4, 0, 0});
        engine::Headless::StepFrames(1);
        EXPECT_EQ(ground->transform()->position(), Vector3(4, 0, 0)) << "following after the frame's updates";
        // Despawn plays the opening in reverse: the ring is wide again when it goes inactive, and
        // it lets go of its target so a pooled ring doesn't hold on to it.
        ground->Despawn(0.7f);
        Seconds(0.7f);
        EXPECT_NEAR(ground->Add(), test.openAdd, 1e-4f);
        EXPECT_FALSE(ground->gameObject()->activeSelf()) << "back in the pool";
        EXPECT_EQ(ground->Follow.get(), nullptr);
    }
}

// Two markers on one target show that Add doesn't merge them and that one Del removes one.
TEST_F(TargetMarkersTest, EachAddMakesAMarkerAndDelTakesTheFirstOfItsTarget) {
    std::vector<std::string> dialogs;
    TargetManager::Hooks& hooks = TargetManager::GetHooks();
    hooks.SpawnDialog = [&dialogs](BaseObject& target, float duration, const Vector3& offset) -> engine::Component* {
        dialogs.push_back("spawn " + std::to_string(duration) + " " + std::to_string(offset.y));
        // A component has to be returned here, since DespawnDialog receives one by reference.
        return target.Trans;
    };
    hooks.DespawnDialog = [&dialogs](engine::Component&, float duration) {
        dialogs.push_back("despawn " + std::to_string(duration));
    };
    TargetManager* manager = TargetManager::Inst();
    ASSERT_NE(manager, nullptr);
    Marked* elite = Target(0.5f, {1, 0, 0});
    Marked* other = Target(0.5f, {2, 0, 0});
    manager->Add(elite, {0, 0.35f, 0});
    manager->Add(elite, {0, 0.35f, 0});
    manager->Add(other, Vector3::zero());
    EXPECT_EQ(manager->Datas.size(), 3u) << "a target added twice has two markers";
    manager->Del(other);
    EXPECT_EQ(manager->Datas.size(), 2u);
    manager->Del(other);
    EXPECT_EQ(manager->Datas.size(), 2u) << "no marker left: nothing";
    manager->Del(elite);
    ASSERT_EQ(manager->Datas.size(), 1u);
    EXPECT_EQ(manager->Datas[0].Target.get(), elite);
    // Three spawns and two despawns: the Del that found no marker called no hook. Entry 3 is
    // therefore the first despawn.
    ASSERT_EQ(dialogs.size(), 5u);
    // The expected text goes through the same float conversion as the hook's, so the strings match
    // digit for digit.
    EXPECT_EQ(dialogs[0], "spawn " + std::to_string(0.3f) + " " + std::to_string(0.35f));
    EXPECT_EQ(dialogs[3], "despawn " + std::to_string(0.7f));
}

TEST_F(TargetMarkersTest, TheRangeCircleIsDrawnRoundItsCentre) {
    engine::GameObject* player = engine::GameObject::Create("player");
    TargetRange* range = TargetRange::Create(player->transform());
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->transform()->parent(), player->transform());
    // The centre is relative to the player, who stands at the origin, so the points can be
    // compared with it directly.
    range->Set(5.6f, {0, 0.6f, 0});
    ASSERT_NE(range->MyCircle->Line, nullptr);
    const std::vector<Vector3>& points = range->MyCircle->Line->positions();
    // Without a minimum number of points, an empty line would pass the loop below.
    ASSERT_GE(points.size(), static_cast<std::size_t>(TargetRange::kSegments));
    for (const Vector3& p : points) EXPECT_NEAR(Vector3::Distance(p, {0, 0.6f, 0}), 5.6f, 1e-3f);
    range->Remove();
    EXPECT_FALSE(range->gameObject()->activeSelf());
}

}  // namespace

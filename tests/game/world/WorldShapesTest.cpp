/*
 * Checks the outline points that circles and ellipses compute, the colour an ellipse gives its
 * line, and the keyed routines of a game object. Each test builds its own object on the fixture's
 * fresh runtime, and the shape tests add the LineRenderer before the shape that draws through it.
 * Only the routine test steps frames; the others read results straight after the calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Routine.h"
#include "support/RuntimeFixture.h"
#include "world/Circle.h"
#include "world/Ellipse.h"
#include "world/ObjectRoutine.h"

namespace {

class WorldShapesTest : public testing_support::RuntimeFixture {};

void ExpectPoints(const std::vector<engine::Vector3>& actual, const std::vector<engine::Vector3>& expected) {
    // A failed ASSERT returns from this helper only: the loop never indexes past a shorter list,
    // but the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(actual[i].z, expected[i].z) << i;
    }
}

TEST_F(WorldShapesTest, RingsCloseOnTheirFirstPointAndFillTheLine) {
    engine::GameObject* go = engine::GameObject::Create("ring");
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* circle = go->AddComponent<Circle>();
    circle->Set(2.0f, {1.0f, 1.0f, 0.0f}, 4);
    // Four segments step 90 degrees from (1 + 2, 1), and a fifth point repeats the first to close
    // the ring.
    ExpectPoints(circle->positions, {{3, 1, 0}, {1, 3, 0}, {-1, 1, 0}, {1, -1, 0}, {3, 1, 0}});
    EXPECT_EQ(circle->Line, line);
    EXPECT_EQ(line->positionCount(), 5);
    // a 2 x 1 ellipse turned a quarter turn stands upright
    ExpectPoints(Ellipse::CreateEllipse(2.0f, 1.0f, {}, 90.0f, 2), {{0, 2, 0}, {0, -2, 0}, {0, 2, 0}});
}

TEST_F(WorldShapesTest, EllipseAlphaKeepsTheStartColour) {
    engine::GameObject* go = engine::GameObject::Create("ellipse");
    go->AddComponent<engine::LineRenderer>();
    auto* ellipse = go->AddComponent<Ellipse>();
    ellipse->Set(1.0f, 0.5f, {}, 0.0f, 8);
    ellipse->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    ellipse->SetAlpha(0.5f);
    EXPECT_EQ(ellipse->Line->startColor(), engine::Color(1.0f, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(ellipse->Line->endColor(), engine::Color(1.0f, 0.5f, 0.25f, 0.5f));
    EXPECT_FLOAT_EQ(ellipse->A(), 0.5f);
}

// Never finishes by itself, and keeps a reference, so the counter must outlive the routine.
engine::Routine Count(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

TEST_F(WorldShapesTest, ObjectRoutinePlaysOneRoutinePerKey) {
    engine::GameObject* go = engine::GameObject::Create("runner");
    auto* routines = go->AddComponent<ObjectRoutine>();
    int first = 0, second = 0;
    routines->Play("blink", Count(first));
    routines->Play("blink", Count(second));  // replaces the first
    Frames(3);
    // Compared with a snapshot, so the test holds whether or not the replaced routine ever ticked.
    int firstAfter = first;
    Frames(3);
    EXPECT_EQ(first, firstAfter);
    EXPECT_GT(second, 3);
    EXPECT_TRUE(routines->Stop("blink"));
    EXPECT_FALSE(routines->Stop("blink"));
    go->SetActive(false);
    // On an inactive object, Play must leave no entry behind.
    routines->Play("blink", Count(first));
    EXPECT_TRUE(routines->Routines.empty());
}

}  // namespace

/*
 * Checks what physics queries find, in which order and at what distance. Each test places boxes,
 * calls SyncTransforms so the queries know where they stand, then runs queries that write into a
 * caller's vector. The found colliders' names are joined in result order, so one string comparison
 * covers both which colliders were found and how they were sorted. Rays are expected nearest
 * first, overlap queries in world order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/base/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSync.h"
#include "engine/physics/RaycastHit.h"

namespace physics_test {
namespace {

using namespace engine;

class QueryTest : public PhysicsFixture {
protected:
    // The collider keeps its default size, which the expected numbers take as one unit a side: a
    // box at x 3 has its near face at 2.5. Depth matters only to the tests with a Ray.
    static GameObject* Box(const std::string& name, float x, float y, int layer = 0, float z = 0.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, y, z});
        go->AddComponent<BoxCollider>();
        go->SetLayer(layer);
        return go;
    }
    // Keeps the order of the hits and puts a space only between names, so no hits give an empty
    // string.
    static std::string Names(const std::vector<RaycastHit>& hits) {
        std::string text;
        for (const RaycastHit& hit : hits) text += (text.empty() ? "" : " ") + hit.collider->name();
        return text;
    }
    static std::string Names(const std::vector<Collider*>& colliders) {
        std::string text;
        for (const Collider* c : colliders) text += (text.empty() ? "" : " ") + c->name();
        return text;
    }
};

TEST_F(QueryTest, RayCastsFindHitsInDistanceOrderAgainstAMask) {
    // placed far to near, so world order is not distance order
    Box("far", 9.0f, 0.0f);
    Box("wall", 6.0f, 0.0f, 8);
    Box("near", 3.0f, 0.0f);
    Box("off", 3.0f, 5.0f);
    Box("ignored", 4.5f, 0.0f, 2);  // "Ignore Raycast"
    Physics::SyncTransforms();

    std::vector<RaycastHit> hits;
    // The direction has length 2, yet the distances below are in world units: the near face at 3 -
    // 0.5 gives 2.5, not 1.25. The default mask leaves out layer 2.
    Physics::RaycastAll({0.0f, 0.0f}, {2.0f, 0.0f}, hits);
    ASSERT_EQ(Names(hits), "near wall far");
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-5f);

    struct Case {
        const char* name;
        int mask;
        float maxDistance;
        const char* expected;
    };
    // The wall's face is at 6 - 0.5 = 5.5, so the short ray ends exactly on it and must still hit,
    // while 2.4 stops just before the near face at 2.5.
    const Case cases[] = {
        {"layer 8 only", 1 << 8, Physics::kInfinity, "wall"},
        {"every layer, the ignored one too", Physics::kAllLayers, Physics::kInfinity, "near ignored wall far"},
        {"no layer", 0, Physics::kInfinity, ""},
        {"short ray", Physics::kDefaultRaycastLayers, 5.5f, "near wall"},
        {"ray ends before the first", Physics::kDefaultRaycastLayers, 2.4f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector is reused, so a query has to drop the previous case's hits; otherwise the
        // cases expecting nothing would fail.
        Physics::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, hits, c.maxDistance, c.mask);
        EXPECT_EQ(Names(hits), c.expected);
    }

    RaycastHit first;
    // The mask has to be applied before the nearest hit is picked, as the box at x 3 stands in
    // front of the wall.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, first, Physics::kInfinity, 1 << 8));
    EXPECT_EQ(first.collider->name(), "wall");
    EXPECT_EQ(first.transform()->gameObject()->name(), "wall");
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f}, {0.0f, 0.0f}, first)) << "a zero direction hits nothing";
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}, first)) << "nothing behind";
}

TEST_F(QueryTest, ARayStartingInsideHitsAtDistanceZero) {
    Box("inside", 0.0f, 0.0f);
    Box("next", 3.0f, 0.0f);
    Physics::SyncTransforms();
    std::vector<RaycastHit> hits;
    Physics::RaycastAll({0.2f, 0.0f}, {1.0f, 0.0f}, hits);
    ASSERT_EQ(Names(hits), "inside next");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[0].point.x, 0.2f, 1e-6f);
}

TEST_F(QueryTest, ARayThroughDepthMeetsEveryColliderUnderThePointNearestFirst) {
    Box("back", 0.0f, 0.0f, 0, 5.0f);
    Box("front", 0.2f, 0.0f, 0, 1.0f);
    Box("beside", 3.0f, 0.0f, 0, 0.0f);
    Box("behindCamera", 0.0f, 0.0f, 0, -20.0f);
    Physics::SyncTransforms();
    std::vector<RaycastHit> hits;
    // At x 0.1 the ray passes through front, which spans -0.3 to 0.7, and back, but not beside,
    // which starts at 2.5. The distance runs from the origin's depth: 1 + 10 = 11 for front and 5
    // + 10 = 15 for back.
    Physics::RaycastAll(Ray({0.1f, 0.1f, -10.0f}, {0.0f, 0.0f, 1.0f}), hits);
    ASSERT_EQ(Names(hits), "front back");
    EXPECT_NEAR(hits[0].distance, 11.0f, 1e-5f);
    EXPECT_NEAR(hits[1].point.z, 5.0f, 1e-5f);

    Physics::RaycastAll(Ray({0.1f, 0.1f, -10.0f}, {0.0f, 0.0f, 1.0f}), hits, 12.0f);
    EXPECT_EQ(Names(hits), "front");
    // a slanted ray meets each collider where it crosses that collider's depth: x 3 at z 0,
    // x 0 at z 1, x -12 at z 5
    Physics::RaycastAll(Ray({6.0f, 0.0f, -1.0f}, {-3.0f, 0.0f, 1.0f}), hits);
    EXPECT_EQ(Names(hits), "beside front");
}

TEST_F(QueryTest, OverlapQueriesReturnTheCollidersTouchingTheAreaInWorldOrder) {
    Box("b1", 0.0f, 0.0f);
    Box("b2", 2.0f, 0.0f);
    Box("ui", 1.0f, 0.0f, 5);
    Box("b4", 0.0f, 3.0f);
    Physics::SyncTransforms();
    std::vector<Collider*> found;

    Physics::OverlapPoint({0.5f, 0.0f}, found);
    EXPECT_EQ(Names(found), "b1 ui") << "edges count";
    Physics::OverlapPoint({0.5f, 0.0f}, found, ~(1 << 5));
    EXPECT_EQ(Names(found), "b1");
    // From (1, 1) ui is 0.5 away, the nearest corners of b1 and b2 about 0.71 and that of b4 about
    // 1.58. The three radii fall between these, and ui is listed third although it is nearest.
    Physics::OverlapCircle({1.0f, 1.0f}, 1.6f, found);
    EXPECT_EQ(Names(found), "b1 b2 ui b4");
    Physics::OverlapCircle({1.0f, 1.0f}, 1.0f, found);
    EXPECT_EQ(Names(found), "b1 b2 ui");
    Physics::OverlapCircle({1.0f, 1.0f}, 0.6f, found);
    EXPECT_EQ(Names(found), "ui") << "the corners of b1 and b2 are just out of reach";
    Physics::OverlapBox({1.0f, 1.5f}, {0.2f, 4.0f}, 0.0f, found);
    EXPECT_EQ(Names(found), "ui");
    // The quarter turn lays the tall box flat, covering x -1 to 3 and y -0.1 to 0.1, so it reaches
    // the whole lower row.
    Physics::OverlapBox({1.0f, 0.0f}, {0.2f, 4.0f}, 90.0f, found);
    EXPECT_EQ(Names(found), "b1 b2 ui");
    Physics::OverlapBox({1.0f, 1.5f}, {0.0f, 4.0f}, 0.0f, found);
    EXPECT_TRUE(found.empty()) << "an empty box touches nothing";
}

TEST_F(QueryTest, QueriesSeeMovesAtTheStepOrAtOnceWithAutoSync) {
    GameObject* box = Box("box", 0.0f, 0.0f);
    Physics::SyncTransforms();
    box->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    std::vector<Collider*> found;
    Physics::OverlapPoint({10.0f, 0.0f}, found);
    EXPECT_TRUE(found.empty()) << "not synchronised yet";

    PhysicsSync::SetAutoSyncTransforms(true);
    // No SyncTransforms comes in between: with the setting on, the query itself has to pick up the
    // pending move.
    Physics::OverlapPoint({10.0f, 0.0f}, found);
    EXPECT_EQ(Names(found), "box");
}

}  // namespace
}  // namespace physics_test

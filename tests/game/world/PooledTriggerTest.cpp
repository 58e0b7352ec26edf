// A pooled trigger given back while something stands inside it: the occupant hears one exit
// at the give-back, and the copy reused elsewhere carries no stale contact.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCtrl.h"
#include "core/Pool_World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerListener.h"
#include "engine/resources/Resources.h"
#include "support/RuntimeFixture.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"

namespace {

// Both the player and the pooled area carry an Occupancy, and each appends the callbacks it
// receives to this one log, so entry order is delivery order across the two. The test empties it
// between phases, so each check sees only what its own phase caused.
std::vector<std::string> gHeard;

class Occupancy final : public engine::Behaviour, public engine::TriggerListener {
public:
    void OnTriggerEnter(engine::Collider* other) override { gHeard.push_back(name() + ".Enter(" + other->name() + ")"); }
    void OnTriggerExit(engine::Collider* other) override { gHeard.push_back(name() + ".Exit(" + other->name() + ")"); }
};

class PooledTriggerTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        gHeard.clear();
        engine::Resources::RegisterTemplate("SlowArea", [](engine::GameObject& root) {
            root.AddComponent<engine::CircleCollider>()->SetRadius(1.0f);
            root.AddComponent<Occupancy>();
        });
        static const PoolEntry world[] = {{"map", "SlowArea", 1}};
        RegisterPoolTemplates(world, {});
        // A fatal failure in SetUp makes gtest skip the test body, so no spawn is tried without
        // the pool.
        ASSERT_NE(Pool_World::Inst(), nullptr);
    }
};

TEST_F(PooledTriggerTest, GivingBackATriggerWithSomeoneInsideExitsOnceAndReuseStartsClean) {
    engine::GameObject* player = engine::GameObject::Create("main");
    player->AddComponent<engine::CircleCollider>()->SetRadius(0.3f);
    player->AddComponent<Occupancy>();

    engine::Transform* area = ObjectPool::Inst()->Spawn("SlowArea");
    ASSERT_NE(area, nullptr);
    // The player is never moved from the origin, so the centres lie 0.5 apart, under the radii's
    // sum of 1.0 + 0.3 = 1.3, and the circles overlap.
    area->SetPosition({0.5f, 0.0f, 0.0f});
    engine::Physics::Simulate();
    // One Enter for each side; only the count is checked here, not the order.
    ASSERT_EQ(gHeard.size(), 2u);
    gHeard.clear();

    // No physics step runs before the log is compared, so both exits must arrive within this call.
    ObjectPool::Despawn(area);
    // the copy entered the world again at its spawn, after the player: the player leads
    EXPECT_EQ(gHeard, (std::vector<std::string>{"main.Exit(SlowArea(Clone))", "SlowArea(Clone).Exit(main)"}));
    gHeard.clear();
    // A step after the give-back would bring out a second, late exit.
    engine::Physics::Simulate();
    EXPECT_TRUE(gHeard.empty());

    engine::Transform* again = ObjectPool::Inst()->Spawn("SlowArea");
    // With another copy, the silence checked below would prove nothing about leftover contacts.
    ASSERT_EQ(again, area) << "the same copy comes back";
    // At 20 units, far beyond 1.3, no Enter is due, so anything heard would come from the earlier
    // contact.
    again->SetPosition({20.0f, 0.0f, 0.0f});
    engine::Physics::Simulate();
    engine::Physics::Simulate();
    EXPECT_TRUE(gHeard.empty()) << "no contact carried over from its last life";
}

}  // namespace

// A long steady flow through the pool keeps first-in, first-out order while the idle list
// reuses its storage (its front is taken back and its storage compacted as it cycles).

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/GameCtrl.h"
#include "core/Pool_World.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "support/RuntimeFixture.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"

namespace {

class ObjectPoolReuseTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        engine::Resources::RegisterTemplate("Spark", [](engine::GameObject&) {});
        static const PoolEntry world[] = {{"fx", "Spark", 5}};
        RegisterPoolTemplates(world, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
    }
};

TEST_F(ObjectPoolReuseTest, ASteadyFlowComesBackInTheOrderItWasGivenBack) {
    ObjectPool* pool = ObjectPool::Inst();
    // Keep three out and cycle: each round gives back the oldest and takes one; the copy that
    // comes out is always the one idle longest, as a plain queue of the give-backs says.
    std::deque<engine::Transform*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn("Spark"));
    std::deque<engine::Transform*> idle;
    for (int i = 0; i < 2; ++i) {
        engine::Transform* t = pool->Spawn("Spark");
        idle.push_back(t);
    }
    for (engine::Transform* t : idle) ObjectPool::Despawn(t);
    for (int round = 0; round < 200; ++round) {
        engine::Transform* back = out.front();
        out.pop_front();
        ObjectPool::Despawn(back);
        idle.push_back(back);
        engine::Transform* taken = pool->Spawn("Spark");
        ASSERT_EQ(taken, idle.front()) << "round " << round;
        idle.pop_front();
        out.push_back(taken);
        ASSERT_EQ(pool->IdleCount("Spark"), static_cast<int>(idle.size()));
    }
    EXPECT_EQ(pool->SpawnedCount(), 3) << "the pool never grew";
}

}  // namespace

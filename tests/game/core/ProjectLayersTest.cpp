/*
 * Checks the project's named layers and that a ray limited to one of them passes by bodies on
 * others. Define must run before names are looked up.
 */
#include "core/ProjectLayers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/LayerMask.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "support/RuntimeFixture.h"

namespace {

class ProjectLayersTest : public testing_support::RuntimeFixture {};

TEST_F(ProjectLayersTest, AWarningLineCastAgainstMainCharStopsAtThePlayersBodyOnly) {
    ProjectLayers::Define();
    EXPECT_EQ(engine::LayerMask::NameToLayer("MainChar"), 8);
    EXPECT_EQ(engine::LayerMask::NameToLayer("CharUI"), 9);
    EXPECT_EQ(engine::LayerMask::GetMask({"MainChar", "no such layer"}), 1 << 8) << "an unknown name adds nothing";
    EXPECT_EQ(engine::LayerMask::GetMask({}), 0);

    auto body = [](const char* name, float x, int layer) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.6f);
        // The offset lifts the capsule to span y 0 to 1.6, so a ray at y 1 meets its straight
        // side.
        capsule->SetOffset({0.0f, 0.8f});
    };
    // The monster stands nearer on layer 0, so a ray without the mask would stop there first.
    body("monster", 3.0f, 0);
    body("player", 8.0f, ProjectLayers::kMainCharLayer);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0.0f, 1.0f}, {1.0f, 0.0f}, hit, 20.0f, engine::LayerMask::GetMask({"MainChar"})));
    EXPECT_EQ(hit.collider->name(), "player");
    // The centre at 8 less the radius of 0.3 gives 7.7.
    EXPECT_NEAR(hit.distance, 7.7f, 1e-4f) << "at the capsule's side";
}

}  // namespace

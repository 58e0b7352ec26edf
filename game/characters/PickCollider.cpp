/*
 * Spawns a pooled trigger circle and moves it onto its owner at each physics step, without being
 * the owner's child.
 */
#include "characters/PickCollider.h"

#include "core/ProjectLayers.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/resources/Resources.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"

PickCollider* PickCollider::Create(engine::Transform* owner) {
    auto* pick = ObjectPool::Spawn<PickCollider>(ObjectManager::Node(), false);
    if (pick) pick->Set(owner);
    return pick;
}

void PickCollider::FixedUpdate() {
    // Once the owner is gone the reference gives null and the trigger stays where it last stood.
    if (engine::Transform* owner = Owner.get()) transform()->SetPosition(owner->position());
}

void PickCollider::RegisterTemplate() {
    engine::Resources::RegisterTemplate("PickCollider", [](engine::GameObject& root) {
        // Tag, layer and radius belong to the template, so Create only has to set the owner.
        root.SetTag("pick");
        root.SetLayer(ProjectLayers::kMainCharLayer);
        root.AddComponent<engine::CircleCollider>()->SetRadius(kRadius);
        root.AddComponent<PickCollider>();
    });
}

#pragma once
// PickCollider: the player's pick-up trigger (tag "pick"), pooled under the object manager.
// At every physics step it stands on its owner's position; pick-ups react to it.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class PickCollider final : public engine::Behaviour {
public:
    static constexpr float kRadius = 0.6f;

    engine::Ref<engine::Transform> Owner;

    // none without a pool
    static PickCollider* Create(engine::Transform* owner);
    void Set(engine::Transform* owner) { Owner = owner; }

    // the pool template "PickCollider"
    static void RegisterTemplate();

protected:
    void FixedUpdate() override;
};

#pragma once
// TargetRange: the circle of the player's attack range, pooled under the player.

#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}
class Circle;

class TargetRange final : public engine::Behaviour {
public:
    static constexpr int kSegments = 100;

    engine::Ref<Circle> MyCircle;

    // none without a pool
    static TargetRange* Create(engine::Transform* parent);
    void Init();
    // the circle of that radius round centre, on ObjectOver order 0
    void Set(float radius, const engine::Vector3& centre);
    void Remove();

    // the pool template "TargetRange"
    static void RegisterTemplate();
};

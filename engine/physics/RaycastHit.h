#pragma once
// RaycastHit: one collider met by a ray cast, where and how far along the ray.

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;     // where the ray meets the collider (z: the collider's depth for a ray through depth)
    Vector2 normal;    // the surface normal there; against the ray for a ray that starts inside
    float distance = 0.0f;  // along the ray from its origin; 0 when it starts inside

    Transform* transform() const;
};

}  // namespace engine

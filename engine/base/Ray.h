#pragma once
// A half-line from origin along direction (kept as given; callers normalise). Value type.

#include "engine/base/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    constexpr Ray() = default;
    Ray(const Vector3& from, const Vector3& along) : origin(from), direction(along) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

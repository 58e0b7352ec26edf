#pragma once
// A half-line from origin along direction (kept unit length; zero for a zero direction).
// Value type.

#include "engine/base/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& from, const Vector3& along) : origin(from), direction(along.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

#pragma once
// Circle: a ring drawn by the object's line renderer, closed on its first point.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/LineRenderer.h"

class Circle : public engine::Behaviour {
public:
    engine::LineRenderer* Line = nullptr;
    std::vector<engine::Vector3> positions;

    // resolution + 1 points from angle 0 counter-clockwise, the last on the first
    void Set(float radius, const engine::Vector3& center, int resolution);
    void SetColor(const engine::Color& c);

    static std::vector<engine::Vector3> CreateCircle(float radius, const engine::Vector3& center, int resolution);
};

/*
 * Computes the points of a ring around a centre and hands them to the object's line renderer,
 * keeping both the points and the line so that a later colour change reaches it.
 */
#include "world/Circle.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "world/LinePoints.h"

std::vector<engine::Vector3> Circle::CreateCircle(float radius, const engine::Vector3& center, int resolution) {
    std::vector<engine::Vector3> points;
    // Leaves before the division by resolution below.
    if (resolution < 1) return points;
    points.reserve(resolution + 1);
    float angle = 0.0f;
    const float step = 360.0f / static_cast<float>(resolution);
    // The inclusive bound closes the ring: resolution 4 steps by 90 degrees and gives 0, 90, 180,
    // 270 and 360, five points.
    for (int i = 0; i <= resolution; ++i) {
        float radians = angle * engine::Mathf::Deg2Rad;
        points.push_back(center + engine::Vector3(radius * std::cos(radians), radius * std::sin(radians), 0.0f));
        angle += step;
    }
    return points;
}

void Circle::Set(float radius, const engine::Vector3& center, int resolution) {
    positions = CreateCircle(radius, center, resolution);
    Line = LinePoints::Copy(gameObject(), positions);
}

void Circle::SetColor(const engine::Color& c) { LinePoints::SetColor(Line, c); }

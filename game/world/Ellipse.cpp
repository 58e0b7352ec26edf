/*
 * Samples an ellipse into points and has the object's line renderer draw them. Set stores both the
 * points and the line; until it has run, SetAlpha does nothing.
 */
#include "world/Ellipse.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "world/LinePoints.h"

std::vector<engine::Vector3> Ellipse::CreateEllipse(float a, float b, const engine::Vector3& center, float theta,
                                                    int resolution) {
    std::vector<engine::Vector3> points;
    // Guards the division by resolution below; the caller gets no points.
    if (resolution < 1) return points;
    points.reserve(resolution + 1);
    float turn = theta * engine::Mathf::Deg2Rad;
    float cosine = std::cos(turn), sine = std::sin(turn);
    // The inclusive end repeats the first point, up to rounding: resolution 4 gives five points,
    // at 0, 90, 180, 270 and 360 degrees.
    for (int i = 0; i <= resolution; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(resolution) * 2.0f * engine::Mathf::PI;
        float x = a * std::cos(t), y = b * std::sin(t);
        // Turned about its own centre before being moved: with a = 2 and theta = 90, the first
        // point (2, 0) becomes (0, 2).
        points.push_back(center + engine::Vector3(x * cosine - y * sine, x * sine + y * cosine, 0.0f));
    }
    return points;
}

void Ellipse::Set(float a, float b, const engine::Vector3& center, float theta, int resolution) {
    positions = CreateEllipse(a, b, center, theta, resolution);
    Line = LinePoints::Copy(gameObject(), positions);
}

void Ellipse::SetColor(const engine::Color& c) { LinePoints::SetColor(Line, c); }

void Ellipse::SetAlpha(float a) {
    if (!Line) return;
    engine::Color c = Line->startColor();
    c.a = a;
    LinePoints::SetColor(Line, c);
}

#pragma once
// Ellipse: an ellipse of half-axes a and b, turned by theta degrees, drawn by the object's
// line renderer and closed on its first point.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/LineRenderer.h"

class Ellipse : public engine::Behaviour {
public:
    engine::LineRenderer* Line = nullptr;
    std::vector<engine::Vector3> positions;

    void Set(float a, float b, const engine::Vector3& center, float theta, int resolution);
    void SetColor(const engine::Color& c);
    // keeps the start colour's red, green and blue
    void SetAlpha(float a);
    float A() const { return Line ? Line->startColor().a : 0.0f; }

    static std::vector<engine::Vector3> CreateEllipse(float a, float b, const engine::Vector3& center, float theta,
                                                      int resolution);
};

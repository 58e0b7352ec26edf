#pragma once
// The line-renderer side shared by the ring shapes (Circle, Ellipse).

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace LinePoints {

// The object's line renderer (nullptr without one) after its points became points.
engine::LineRenderer* Copy(engine::GameObject* go, const std::vector<engine::Vector3>& points);
// start and end colour; nothing without a line
void SetColor(engine::LineRenderer* line, const engine::Color& c);
// a new line renderer on go for a ring drawn round the object: points local to it, of one
// width and colour
engine::LineRenderer* AddRingLine(engine::GameObject& go, float width, const engine::Color& c);

}  // namespace LinePoints

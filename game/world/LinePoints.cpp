/*
 * Puts points, colours and widths onto line renderers for outline shapes. Copy refills a line the
 * object already has, while AddRingLine makes a new one and colours it through SetColor.
 */
#include "world/LinePoints.h"

namespace LinePoints {

engine::LineRenderer* Copy(engine::GameObject* go, const std::vector<engine::Vector3>& points) {
    engine::LineRenderer* line = go->GetComponent<engine::LineRenderer>();
    if (!line) return nullptr;
    // The count comes first so that each index written lies within it; an empty list leaves no
    // points.
    line->SetPositionCount(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) line->SetPosition(static_cast<int>(i), points[i]);
    return line;
}

void SetColor(engine::LineRenderer* line, const engine::Color& c) {
    if (!line) return;
    line->SetStartColor(c);
    line->SetEndColor(c);
}

engine::LineRenderer* AddRingLine(engine::GameObject& go, float width, const engine::Color& c) {
    auto* line = go.AddComponent<engine::LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetStartWidth(width);
    line->SetEndWidth(width);
    SetColor(line, c);
    return line;
}

}  // namespace LinePoints

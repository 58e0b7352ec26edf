/*
 * Appends geometry to a draw list: points pass through the projection, and triangles extend the
 * last command. A new command starts where the index list ends at that moment, so commands cover
 * the indices in order.
 */
#include "engine/render/DrawBuilder.h"

namespace engine {

void DrawBuilder::SetState(const DrawState& state) {
    auto& commands = list_.commands;
    if (!commands.empty() && commands.back().state == state) return;
    // The last command has drawn nothing yet, so it takes the new state instead of staying behind
    // as an empty batch.
    if (!commands.empty() && commands.back().indexCount == 0) {
        commands.back().state = state;
        return;
    }
    commands.push_back({state, static_cast<int>(list_.indices.size()), 0});
}

int DrawBuilder::AddVertex(const Vector3& point, const Vector2& uv, const Color32& color) {
    Vector2 at = ToTarget(point);
    DrawVertex& v = list_.vertices.emplace_back();
    v.x = at.x;
    v.y = at.y;
    v.r = color.r;
    v.g = color.g;
    v.b = color.b;
    v.a = color.a;
    v.u = uv.x;
    v.v = 1.0f - uv.y;
    return static_cast<int>(list_.vertices.size()) - 1;
}

void DrawBuilder::AddTriangle(int a, int b, int c) {
    // Indices need a command to count them; the default state draws plain vertex colour.
    if (list_.commands.empty()) SetState(DrawState{});
    list_.indices.push_back(a);
    list_.indices.push_back(b);
    list_.indices.push_back(c);
    list_.commands.back().indexCount += 3;
}

void DrawBuilder::AddQuad(const Vector3& bottomLeft, const Vector3& bottomRight, const Vector3& topRight,
                          const Vector3& topLeft, const Rect& uv, const Color32& color) {
    int a = AddVertex(bottomLeft, {uv.x, uv.y}, color);
    int b = AddVertex(bottomRight, {uv.x + uv.width, uv.y}, color);
    int c = AddVertex(topRight, {uv.x + uv.width, uv.y + uv.height}, color);
    int d = AddVertex(topLeft, {uv.x, uv.y + uv.height}, color);
    // Both triangles share a and c: four vertices serve six indices.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace engine

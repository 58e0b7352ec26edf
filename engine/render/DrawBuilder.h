#pragma once
// DrawBuilder: how a renderer (or a screen-space drawer such as the UI) adds geometry to a
// pass. Positions go in world units (or canvas pixels, y up, for screen-space passes) and
// come out in target pixels through the pass's projection; texture coordinates go in with
// v up. SetState starts a new batch only when the texture or effect differs from the
// current one. Nothing here allocates once the list has grown to a frame's size.

#include "engine/base/Color32.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/render/DrawList.h"

namespace engine {

class Object;

class DrawBuilder {
public:
    // target x = x * scale + offsetX; target y = offsetY - y * scale
    struct Projection {
        float scale = 1.0f;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
    };

    DrawBuilder(DrawList& list, const Projection& projection) : list_(list), projection_(projection) {}

    const Projection& projection() const { return projection_; }
    Vector2 ToTarget(const Vector3& point) const {
        return {point.x * projection_.scale + projection_.offsetX, projection_.offsetY - point.y * projection_.scale};
    }

    // Records who draws next (DrawList::sources).
    void BeginSource(const Object* source) { list_.sources.push_back(source); }
    void SetState(const DrawState& state);

    // Returns the vertex's index for AddTriangle.
    int AddVertex(const Vector3& point, const Vector2& uv, const Color32& color);
    void AddTriangle(int a, int b, int c);
    // Two triangles over corners given counter-clockwise from the bottom-left; uv is the
    // texture rect (v up) laid over them.
    void AddQuad(const Vector3& bottomLeft, const Vector3& bottomRight, const Vector3& topRight,
                 const Vector3& topLeft, const Rect& uv, const Color32& color);

    DrawList& list() { return list_; }

private:
    DrawList& list_;
    Projection projection_;
};

}  // namespace engine

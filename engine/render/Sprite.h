#pragma once
// Sprite: a rectangle of a texture with a pivot and a scale from pixels to world units.
// rect is in texture pixels from the bottom-left corner; pivot is relative to the rect
// (0,0 bottom-left, 0.5,0.5 centre); border (left, bottom, right, top, in pixels) is the
// part that a sliced sprite renderer keeps unstretched.
//
// Ownership: a sprite holds a Ref to its texture and does not own it; an atlas or a
// collection that makes sprites keeps their textures alive as long as the sprites.

#include <memory>
#include <string>

#include "engine/base/Bounds.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

class Sprite final : public Object {
public:
    // The whole texture when rect is empty (width or height 0).
    static std::unique_ptr<Sprite> Create(Texture* texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, SpriteBorder border = {});

    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }  // relative to the rect
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }
    // The size in world units at scale 1, and the local box around the pivot.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    Bounds bounds() const;
    // The rect in texture coordinates (0..1, v up), or the unit square without a texture.
    Rect uvRect() const;

private:
    Sprite() = default;

    Ref<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    SpriteBorder border_;
};

}  // namespace engine

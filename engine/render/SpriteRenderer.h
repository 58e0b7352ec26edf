#pragma once
// SpriteRenderer: draws a sprite at its object's placement, tinted by colour (times the
// material's colour), optionally mirrored. Draw modes:
// - Simple: the sprite at its own size around its pivot;
// - Sliced: stretched to size() keeping the border pixels unstretched (nine slices);
// - Tiled: size() covered by whole copies of the sprite from the bottom-left, the last
//   row and column cut.
// A renderer without a sprite draws nothing.

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // the drawn size in Sliced and Tiled modes (local units)
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& value) { size_ = value; }

    // the local box the sprite covers (for Simple, the sprite's own bounds)
    Bounds localBounds() const;

protected:
    void Draw(DrawBuilder& out) const override;

private:
    void DrawSliced(DrawBuilder& out, const WorldPlacement& at, const Rect& uv, const Color32& color) const;
    void DrawTiled(DrawBuilder& out, const WorldPlacement& at, const Rect& uv, const Color32& color) const;

    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine

#pragma once
// CanvasRenderer: what draws a UI graphic; it carries the alpha multiplier the UI's drawing
// multiplies into the graphic's own colour alpha (the visible opacity is their product;
// canvas groups above multiply in as well), and a colour the graphic's colour is multiplied
// by (a button's state tint), so neither overwrites the graphic's own colour.

#include "engine/base/Color.h"
#include "engine/object/Component.h"

namespace engine {

class CanvasRenderer final : public Component {
public:
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

private:
    float alpha_ = 1.0f;
    Color color_ = Color::white();
};

}  // namespace engine

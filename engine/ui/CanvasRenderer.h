#pragma once
// CanvasRenderer: what draws a UI graphic; it carries the alpha multiplier the UI's drawing
// multiplies into the graphic's own colour alpha (the visible opacity is their product;
// canvas groups above multiply in as well).

#include "engine/object/Component.h"

namespace engine {

class CanvasRenderer final : public Component {
public:
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

private:
    float alpha_ = 1.0f;
};

}  // namespace engine

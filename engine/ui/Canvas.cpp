/*
 * Guards the scaling settings against unusable values and turns a screen size into a scale factor,
 * from which a root rectangle gets its size in canvas units.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::SetScaleFactor(float factor) {
    // NaN fails the comparison too, so SizeFor never divides by zero or NaN.
    if (factor > 0.0f) scaleFactor_ = factor;
}

void Canvas::SetReferenceResolution(const Vector2& value) {
    if (value.x > 0.0f && value.y > 0.0f) referenceResolution_ = value;
}

void Canvas::SetMatchWidthOrHeight(float value) { match_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Canvas::FitScreen(const Vector2& screenSize) {
    if (!scaleWithScreen_ || !(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) return;
    // blended in log space, so halving one side and doubling the other leaves the scale alone
    const float byWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution_.y);
    // For a 2560x720 screen, a 1280x720 reference and match 0.5, the logs are 1 and 0 and the
    // factor is 2^0.5, about 1.41. It is set before SizeFor, which divides by it.
    SetScaleFactor(std::exp2(byWidth + (byHeight - byWidth) * match_));
    auto* root = GetComponent<RectTransform>();
    if (!root || root->parentRect()) return;
    const Vector2 size = SizeFor(screenSize);
    if (root->anchorMin() == root->anchorMax() && !(root->sizeDelta() == size)) root->SetSizeDelta(size);
}

}  // namespace engine

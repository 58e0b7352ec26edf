/*
 * Keeps the fill amount in range and looks the sprite up by name on each call, keeping no pointer
 * to it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISprites.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN is tested first because clamp would let it through, its comparisons with NaN being
    // false.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

const Sprite* Image::resolvedSprite() const { return sprite_.empty() ? nullptr : UISprites::Find(sprite_); }

void Image::SetNativeSize() {
    const Sprite* shown = resolvedSprite();
    auto* rect = GetComponent<RectTransform>();
    if (!shown || !rect) return;
    rect->SetSizeWithCurrentAnchors(0, shown->rect().width);
    rect->SetSizeWithCurrentAnchors(1, shown->rect().height);
}

}  // namespace engine

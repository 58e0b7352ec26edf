#pragma once
// Image: a UI graphic showing a sprite, tinted by a colour. A filled image shows only the
// fillAmount() part of its sprite (progress bars, cool-down dials); the amount is kept in
// 0..1, a value that is not a number reads as 0.

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    // The sprite by name; empty shows the plain colour.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // whether touches stop at this image
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
    bool raycastTarget_ = true;
};

}  // namespace engine

#pragma once
// Image: a UI graphic showing a sprite, tinted by a colour.
//
// Types: Simple stretches the sprite over the rectangle (keeping its aspect inside it when
// preserveAspect is on); Sliced keeps the sprite's borders unstretched (in canvas units, one
// per sprite pixel) and stretches the middle; Filled shows only the fillAmount() part of the
// sprite (progress bars, cool-down dials), cut horizontally, vertically or radially. The
// amount is kept in 0..1, a value that is not a number reads as 0.
//
// The sprite is named; UISprites resolves the name when drawing. An empty or unknown name
// shows the plain colour.

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 fills from the left, 1 from the right; Vertical: 0 from the bottom, 1 from
    // the top; Radial360: starts at the top and runs clockwise (0) or counter-clockwise (1).
    using FillOrigin = int;

    // The sprite by name; empty shows the plain colour.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    // The sprite the name resolves to now, or nullptr.
    const Sprite* resolvedSprite() const;

    Type type() const { return type_; }
    void SetType(Type value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value) { fillMethod_ = value; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin value) { fillOrigin_ = value; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    // Sizes the rectangle to the sprite's pixel size; nothing without a sprite.
    void SetNativeSize();

    // whether touches stop at this image
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    bool raycastTarget_ = true;
};

}  // namespace engine

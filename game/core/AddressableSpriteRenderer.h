#pragma once
// Placed on image objects of templates: a template may carry a placeholder sprite name, and
// when the object is made while the game runs the image asks the sprite table for the atlas
// sprite of that name.

#include "engine/object/Behaviour.h"

class AddressableSpriteRenderer final : public engine::Behaviour {
protected:
    void Awake() override;
};

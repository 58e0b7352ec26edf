#pragma once
// UIOnlyColor: gives the image on its object its own single-colour material
// (Util::SetOnlyColor) of colour Value, when created and on UpdateOnlyColor; nothing without
// an image.

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
}

class UIOnlyColor final : public engine::Behaviour {
public:
    // set on the template
    engine::Color Value{1.0f, 1.0f, 1.0f, 1.0f};

    void UpdateOnlyColor();
    engine::Image* image();

protected:
    void Awake() override { UpdateOnlyColor(); }

private:
    engine::Ref<engine::Image> image_;
};

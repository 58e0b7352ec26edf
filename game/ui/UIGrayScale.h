#pragma once
// UIGrayScale: gives the image on its object its own grey-scale material (Util::SetGrayScale)
// with the amount Value, when created and on UpdateGrayScale.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
}

class UIGrayScale final : public engine::Behaviour {
public:
    // set on the template: 0 = full colour, 1 = grey
    float Value = 1.0f;

    void UpdateGrayScale();
    void UpdateGrayScale(float value);
    engine::Image* image();

protected:
    void Awake() override { UpdateGrayScale(); }

private:
    engine::Ref<engine::Image> image_;
};

#pragma once
// UIFillWidth: a gauge drawn by width: SetFill makes the fill image Max x value wide, its
// height kept. Without a fill image only the value is stored.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
}

class UIFillWidth final : public engine::Behaviour {
public:
    // set on the template
    engine::Ref<engine::Image> Fill;
    float Max = 100.0f;
    float Value = 1.0f;

    void SetFill(float value);
};

#pragma once
// UISizeFitter: margins around a target rectangle, kept for the template. It only keeps its
// own rectangle when created; the target and the margins change nothing.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class RectTransform;
}

class UISizeFitter final : public engine::Behaviour {
public:
    // set on the template
    engine::Ref<engine::RectTransform> Target;
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
    engine::Ref<engine::RectTransform> This;

protected:
    void Awake() override;
};

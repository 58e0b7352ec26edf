#pragma once
// UIDotProgress: a gauge of dots. Value is kept in [0, 1]; with n dots the first
// floor(value x n) (or the ceiling, without IsFloor) are shown, at most n.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
}

class UIDotProgress : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> Progress;
    bool IsFloor = true;

    float Value() const { return mValue; }
    void SetValue(float value);
    int Count() const { return static_cast<int>(Progress.size()); }

private:
    float mValue = 1.0f;
};

#pragma once
// UICountLabel: the whole-number twin of UICountText for 64-bit counts. A count moves from
// the shown value to the target over the play time of real frame time (it runs while the game
// is paused), in whole steps (start + the elapsed share of the gap, truncated), and ends
// exactly on the target; the scale pulses along ScaleCurve over 0.3 x the play time. The text
// is Format filled with the value. Hidden or disabled when Set is called, or a play time of 0
// or less: the target is shown at once.

#include <cstdint>
#include <string>

#include "engine/base/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Label;
}

class UICountLabel final : public engine::Behaviour {
public:
    engine::Ref<engine::Label> Value;
    engine::AnimationCurve ScaleCurve{{0.0f, 1.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}};
    std::int64_t Cur = 0;
    std::int64_t Next = 0;
    std::string Format = "{0}";

    void Init(std::int64_t count, std::string format);
    void Set(std::int64_t count, float playTime);
    void ResetLabel();
    void UpdateValue();
    bool IsCounting() const { return playTime_ > 0.0f; }

protected:
    void Update() override;

private:
    void Stop();

    std::int64_t start_ = 0;
    float elapsed_ = 0.0f;
    float playTime_ = 0.0f;
};

#pragma once
// UICountText: a number label that counts from its shown value to a new one. During a count
// the shown value moves in whole steps (start + the elapsed share of the gap, truncated) and
// reaches the target exactly on the last frame. Frame time is game time unless
// IgnoreTimeScale. A widget that is hidden or disabled when Set is called shows the target
// at once. A play time of 0 or less also shows it at once.
//
// The shown text: Normal fills Format with the value; Timer writes it as minutes:seconds;
// Symbol writes the short form of the value truncated to a whole number (1.5K, 2.3M); Grouped
// fills Format with the whole value, its digits grouped as the language writes them (23,456).

#include <string>

#include "engine/base/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Label;
}

class UICountText : public engine::Behaviour {
public:
    enum class Type { Normal = 0, Timer = 1, Symbol = 2, Grouped = 3 };

    engine::Ref<engine::Label> Value;
    bool IgnoreTimeScale = false;
    // the pulse's scale over its length (0..1); a gentle swell when the template sets none
    engine::AnimationCurve ScaleCurve{{0.0f, 1.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}};
    float Cur = 0.0f;
    float Next = 0.0f;
    std::string Format = "{0}";
    bool IsScaleEffect = false;
    Type MyType = Type::Normal;

    UICountText& Init(float count, std::string format);
    UICountText& SetType(Type type);
    UICountText& SetScaleEffect(bool flag);
    virtual void Set(float count, float playTime);
    void ResetLabel();
    void UpdateValue();
    virtual std::string GetCurValue() const;
    bool IsCounting() const { return counting_; }

protected:
    void Update() override;

private:
    void StopCount();
    void WriteStep();

    bool counting_ = false;
    float start_ = 0.0f;
    float gap_ = 0.0f;
    float elapsed_ = 0.0f;
    float playTime_ = 0.0f;
    bool pulsing_ = false;
    float pulseElapsed_ = 0.0f;
    float pulseLength_ = 0.0f;
};

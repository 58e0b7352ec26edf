#pragma once
// UIFillButton: a button with a cool-down fill. StartFill greys its graphics and fills the
// image from 0 to 1 over a duration of game time (it halts while the game is paused or the
// object is hidden), then restores them and runs the end action once. ResetFill ends a
// cool-down early without the end action. A duration of 0 or less ends at the next frame
// with the image full (never a division by zero).

#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class UIFillButton : public engine::Behaviour {
public:
    struct TargetGraphic {
        engine::Ref<engine::Image> Target;
        engine::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Color DisableColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    };

    std::vector<TargetGraphic> TargetGraphics;
    engine::Ref<engine::Image> ImgFill;
    bool ActiveFill = true;
    engine::Ref<engine::Button> Btn;
    float Duration = 0.0f;
    float UpdateTime = 0.0f;
    std::function<void()> Callback;

    void StartFill(float duration, std::function<void()> callback);
    void ResetFill();
    void EnableBtn(bool enabled);
    void SetInteractable(bool flag);
    void SetFill(float value);
    bool IsFilling() const { return Duration > 0.0f || pendingZero_; }
    float RemainTime() const { return Duration - UpdateTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Recolour(bool normal);
    void ShowFill(bool shown);

    bool pendingZero_ = false;  // a fill of no length, ended on the next frame
};

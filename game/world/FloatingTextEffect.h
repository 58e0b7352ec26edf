#pragma once
// FloatingTextEffect: what the two floating texts share. A text is spawned at its start
// point, moves in its style, fades out and goes back to the pool when the style's routine
// ends, so it lives exactly as long as that routine:
//   None, UpDown, FallingDown: wait r/2, then fade over r/2 (r = RandTime, drawn once);
//   UpDown bobs by UpDownCurve and FallingDown arcs down beside the owner meanwhile;
//   Up: rises 0.2 units in 0.5 s, stays opaque until 1.2 s, fades over 0.5 s.
// A style value outside the four plays as None. Motions and waits run on game time, on
// real time only while IgnoreTimescale is set (every Set clears it).
//
// The derived texts say how they show their text and colour, how long r is and how far to
// the side a falling text lands.

#include <string>
#include <string_view>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/runtime/Routine.h"
#include "ui/BaseEffect.h"

namespace engine {
class TextMesh;
}

class FloatingTextEffect : public BaseEffect {
public:
    enum class eStyle { None = 0, FallingDown = 1, UpDown = 2, Up = 3 };

    // set on the template: normalised time to falling progress, bob height, rise progress
    engine::AnimationCurve FallingDownCurve;
    engine::AnimationCurve UpDownCurve;
    engine::AnimationCurve UpCurve;
    engine::Vector3 OwnerPos;
    eStyle Style = eStyle::None;
    bool IgnoreTimescale = false;

    // the font family and style of the world texts, found through fontconfig
    static constexpr std::string_view kFont = "DejaVu Sans Condensed:bold";

    // Resets the text, shows it and starts its style at once.
    void Set(const engine::Vector3& ownerPos, const std::string& text, int textSize, const engine::Color& textColor,
             eStyle style);

    virtual void SetColor(const engine::Color& c) = 0;
    virtual engine::Color GetColor() const = 0;
    float DeltaTime() const;
    // a fresh duration of the short styles
    virtual float RandTime() const = 0;

    // the look of the world texts (shared with the effect kit's world texts)
    static void SetupLabel(engine::TextMesh& label);
    // One point of text size is pixelsPerPoint raster pixels, a hundredth of a world unit each.
    static void ShowText(engine::TextMesh& label, const std::string& text, int textSize, float pixelsPerPoint);

protected:
    // the text and its size on the label
    virtual void SetText(const std::string& text, int textSize) = 0;
    // how far beside the owner's ground point a falling text lands
    virtual float FallSide() const = 0;

    engine::Routine _UpdateEffect() override;

    // template values both texts share: the three curves
    void SetTemplateCurves();

private:
    engine::Routine _None();
    engine::Routine _UpDown();
    engine::Routine _Up();
    engine::Routine _FallingDown();
    engine::Routine _UpdateUpDownMove(float playTime);
    engine::Routine _UpdateUpMove(float playTime);
    engine::Routine _UpdateFallingDownMove(float playTime);
    engine::Routine _UpdateAlpha(float playTime);
    engine::Routine _Wait(float waitTime);
};

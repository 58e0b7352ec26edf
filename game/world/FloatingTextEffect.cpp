/*
 * Runs a floating text from its filling to its fade. Set prepares the text and then calls Play;
 * _UpdateEffect picks the routine for the style. That routine starts its motion as a separate
 * coroutine and itself waits, then fades, so moving and fading overlap. Steps are timed through
 * DeltaTime and _Wait, which both follow IgnoreTimescale.
 */
#include "world/FloatingTextEffect.h"

#include <algorithm>
#include <array>

#include "core/UtilGeometry.h"
#include "core/UtilRandom.h"
#include "engine/base/Mathf.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Time.h"
#include "engine/ui/FontLibrary.h"

void FloatingTextEffect::Set(const engine::Vector3& ownerPos, const std::string& text, int textSize,
                             const engine::Color& textColor, eStyle style) {
    Init();
    OwnerPos = ownerPos;
    SetText(text, textSize);
    SetColor(textColor);
    Style = style;
    // Reset before Play so that a reused text does not keep the unscaled time of its last use.
    IgnoreTimescale = false;
    Play();
}

float FloatingTextEffect::DeltaTime() const {
    return IgnoreTimescale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

engine::Routine FloatingTextEffect::_UpdateEffect() {
    switch (Style) {
        case eStyle::Up: co_await _Up(); break;
        case eStyle::UpDown: co_await _UpDown(); break;
        case eStyle::FallingDown: co_await _FallingDown(); break;
        default: co_await _None(); break;
    }
}

engine::Routine FloatingTextEffect::_None() {
    // One drawn time is split in two halves, so the text is fully visible for the first and fades
    // over the second.
    const float r = RandTime();
    co_await _Wait(r / 2.0f);
    co_await _UpdateAlpha(r / 2.0f);
}

engine::Routine FloatingTextEffect::_UpDown() {
    const float r = RandTime();
    // Started without awaiting it, so the motion runs beside the wait and the fade and lasts as
    // long as both together.
    StartCoroutine(_UpdateUpDownMove(r));
    co_await _Wait(r / 2.0f);
    co_await _UpdateAlpha(r / 2.0f);
}

engine::Routine FloatingTextEffect::_Up() {
    // The rise ends at 0.5 s, the text then rests until 1.2 s and is gone at about 1.7 s.
    StartCoroutine(_UpdateUpMove(0.5f));
    co_await _Wait(1.2f);
    co_await _UpdateAlpha(0.5f);
}

engine::Routine FloatingTextEffect::_FallingDown() {
    const float r = RandTime();
    StartCoroutine(_UpdateFallingDownMove(r));
    co_await _Wait(r / 2.0f);
    co_await _UpdateAlpha(r / 2.0f);
}

// Each motion stops once its time is used up, without placing the text again: the last
// position is that of the last frame before the end.
engine::Routine FloatingTextEffect::_UpdateUpMove(float playTime) {
    const engine::Vector3 from = Trans->position();
    const engine::Vector3 to = from + engine::Vector3(0.0f, 0.2f, 0.0f);
    for (float e = 0.0f; e < playTime;) {
        // Clamped so that a curve running past 1 cannot carry the text beyond its end point.
        const float k = engine::Mathf::Clamp01(UpCurve.Evaluate(e / playTime));
        SetPos(from + (to - from) * k);
        e = std::min(e + DeltaTime(), playTime);
        co_await engine::NextFrame{};
    }
}

engine::Routine FloatingTextEffect::_UpdateUpDownMove(float playTime) {
    const engine::Vector3 start = Trans->position();
    for (float e = 0.0f; e < playTime;) {
        // The curve value is an offset in units from the start height, not a progress from 0 to 1
        // as in the other two motions.
        SetPos({start.x, start.y + UpDownCurve.Evaluate(e / playTime), start.z});
        e = std::min(e + DeltaTime(), playTime);
        co_await engine::NextFrame{};
    }
}

engine::Routine FloatingTextEffect::_UpdateFallingDownMove(float playTime) {
    const engine::Vector3 from = Trans->position();
    static constexpr std::array<engine::Vector3, 2> kSides{engine::Vector3(-1.0f, 0.0f, 0.0f),
                                                           engine::Vector3(1.0f, 0.0f, 0.0f)};
    const engine::Vector3 side = Util::Rand(kSides);
    const engine::Vector3 to = OwnerPos + side * FallSide();
    // The control point takes x from the end and y from the start, so the text leaves sideways and
    // comes down steeply: from (0, 1) to (1, 0) it bends towards (1, 1).
    const engine::Vector3 control(to.x, from.y, 0.0f);
    for (float e = 0.0f; e < playTime;) {
        SetPos(Util::BezierCurve(from, control, to, FallingDownCurve.Evaluate(e / playTime)));
        e = std::min(e + DeltaTime(), playTime);
        co_await engine::NextFrame{};
    }
}

// The fade starts from full alpha whatever alpha the text was given.
engine::Routine FloatingTextEffect::_UpdateAlpha(float playTime) {
    // Read once as the fade begins, so a colour set during the fade is overwritten on the next
    // frame.
    engine::Color c = GetColor();
    // Counts the remaining time down: with playTime 0.5 alpha starts at 1 and is 0.5 when 0.25 s
    // remain. A playTime of 0 skips the loop, and with it the division.
    for (float a = playTime; a > 0.0f;) {
        c.a = a / playTime;
        SetColor(c);
        a = std::max(0.0f, a - DeltaTime());
        co_await engine::NextFrame{};
    }
    // The loop ends without showing alpha 0, so the last step is made here.
    c.a = 0.0f;
    SetColor(c);
}

engine::Routine FloatingTextEffect::_Wait(float waitTime) {
    if (IgnoreTimescale) {
        co_await engine::WaitForSecondsRealtime{waitTime};
    } else {
        co_await engine::WaitForSeconds{waitTime};
    }
}

// Each key holds a time, a value and the slopes into and out of it: the progress curves leave 0
// with slope 2 and reach 1 flat.
void FloatingTextEffect::SetTemplateCurves() {
    // ease-out progress: quick at first, settling at the end
    FallingDownCurve = engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    UpCurve = engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    // a hop of a quarter unit and back
    UpDownCurve = engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 0.25f, 0.0f, 0.0f}, {1.0f, 0.0f, -1.0f, 0.0f}};
}

void FloatingTextEffect::SetupLabel(engine::TextMesh& label) {
    label.SetFont(engine::FontLibrary::PathFor(kFont));
    label.SetCharacterSize(1.0f);
    // Centred, so the text's position marks its middle and longer numbers grow evenly to both
    // sides.
    label.SetAnchor(engine::TextAnchor::MiddleCenter);
}

void FloatingTextEffect::ShowText(engine::TextMesh& label, const std::string& text, int textSize,
                                  float pixelsPerPoint) {
    label.SetText(text);
    // Sizes below 1 count as 1. Size 5 at 4 pixels per point gives a font size of 20.
    label.SetFontSize(engine::Mathf::RoundToInt(static_cast<float>(std::max(1, textSize)) * pixelsPerPoint));
}

/*
 * Runs the stamp as a scale tween with a coroutine timed beside it: the coroutine waits as long as
 * the tween lasts, then lowers the alpha frame by frame.
 */
#include "ui/StampSpriteEffect.h"

#include <algorithm>

#include "core/UtilColor.h"
#include "core/UtilTween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"

namespace {

constexpr float kStampTime = 0.05f;
constexpr float kFadeTime = 0.2f;

}  // namespace

void StampSpriteEffect::SetInfo(eSpriteEffectType effectType, const engine::Color& color, float scaleFrom,
                                float scaleTo, int sortingOrder) {
    (void)effectType;
    (void)sortingOrder;
    Init();
    ScaleFrom = scaleFrom;
    ScaleTo = scaleTo;
    SetColor(color);
}

engine::Routine StampSpriteEffect::_UpdateEffect() {
    Util::PlayTweenScale(Trans, engine::Vector3::one() * ScaleFrom, engine::Vector3::one() * ScaleTo, kStampTime, 0.0f,
                         engine::Ease::Linear);
    co_await engine::WaitForSeconds{kStampTime};
    float elapsed = 0.0f;
    while (elapsed < kFadeTime) {
        // Alpha falls in a straight line: 0.05 s into the fade it is 1 - 0.05 / 0.2 = 0.75.
        SetAlpha(std::max(1.0f - elapsed / kFadeTime, 0.0f));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends once elapsed reaches 0.2 s without drawing that point, so zero is set here.
    SetAlpha(0.0f);
}

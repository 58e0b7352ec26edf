/*
 * Supplies a smooth ease and a fade that reports its alpha through a callback.
 */
#include "ui/EffectFades.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace EffectFades {

float Curve(float t) {
    // For example, 0.25 gives 0.0625 * 2.5, about 0.156.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

engine::Routine FadeOut(float duration, std::function<void(float alpha)> setAlpha) {
    float remaining = duration;
    while (remaining > 0.0f) {
        setAlpha(remaining / duration);
        co_await engine::NextFrame{};
        remaining = std::max(0.0f, remaining - engine::Time::deltaTime());
    }
    setAlpha(0.0f);
}

}  // namespace EffectFades

/*
 * Steps a flyer along a straight line once per frame, then calls back and removes it.
 */
#include "world/FlyOverPath.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "world/BaseObject.h"

engine::Routine FlyOverPath(BaseObject* flyer, engine::Vector3 from, engine::Vector3 to, float duration,
                            const engine::AnimationCurve* curve, std::function<void()> callback) {
    float t = 0.0f;
    for (;;) {
        // The strict test means t equal to duration still places the flyer; a zero duration gets
        // one placement, at k = 1.
        if (t > duration) {
            if (callback) callback();
            flyer->Remove();
            co_return;
        }
        const float k = duration > 0.0f ? t / duration : 1.0f;
        const float progress = curve && curve->length() > 0 ? curve->Evaluate(k) : k;
        flyer->SetPos(from + (to - from) * std::clamp(progress, 0.0f, 1.0f));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
}

#pragma once
// Tween: a value that runs from where it is to an end value over a duration, set through a
// setter every frame. The frame loop advances tweens after LateUpdate (AfterLateUpdate).
//
// Callers may rely on:
// - A tween starts after its delay; only then does it read its start value (from the
//   getter), so a fade "from the current value" takes the value at that moment.
// - Time is the game's scaled time (nothing moves at time scale 0), or unscaled time with
//   SetUpdate(true) ("independent": it moves while the game is paused).
// - On its last step the value is set to the end exactly and OnComplete runs, in the same
//   frame. A tween with loops restarts from its start value (loops -1: forever, never completes).
// - A tween whose target object is destroyed stops without touching it and without its
//   callback. Kill(target) stops every tween of that target (with complete, each is first
//   set to its end and its callback runs).
// - Settings made after the tween started apply from then on.
// - Tweens made while tweens update (in a callback) take their first step in the next frame.
// A Tween is a handle: copies refer to the same tween; an empty handle reads as inactive.
// Main thread only.

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenState;

class Tween {
public:
    Tween() = default;

    // settings (chained)
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetUpdate(bool independentUpdate);
    Tween& SetLoops(int loops);
    Tween& OnComplete(std::function<void()> callback);

    // state
    bool IsActive() const;
    bool IsPlaying() const;  // active and past its delay
    float Elapsed() const;   // seconds past the delay, in the current loop
    // Stops it; with complete the value is first set to its end and the callback runs.
    void Kill(bool complete = false);

    // A tween of any value the getter and setter reach. target may be null (a tween of a
    // plain value); when set, the tween stops once the target is destroyed.
    template <class T>
    static Tween To(Object* target, std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                    float duration);

    // all tweens
    static int Kill(const Object* target, bool complete = false);
    static int KillAll();
    static int ActiveCount();
    // One step of every tween; run by the frame loop.
    static void UpdateAll();
    // Drops every tween without callbacks; also run by Runtime::ResetForTests.
    static void Reset();

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
    static Tween Make(Object* target, float duration, std::function<void()> capture, std::function<void(float)> apply);

    std::shared_ptr<TweenState> state_;
};

// The value between a and b at progress p (not clamped, so overshooting eases overshoot).
inline float TweenLerp(float a, float b, float p) { return a + (b - a) * p; }
inline Vector2 TweenLerp(const Vector2& a, const Vector2& b, float p) { return Vector2::LerpUnclamped(a, b, p); }
inline Vector3 TweenLerp(const Vector3& a, const Vector3& b, float p) { return Vector3::LerpUnclamped(a, b, p); }
inline Color TweenLerp(const Color& a, const Color& b, float p) { return Color::LerpUnclamped(a, b, p); }

template <class T>
Tween Tween::To(Object* target, std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                float duration) {
    auto start = std::make_shared<T>();
    auto capture = [start, getter] { *start = getter(); };
    auto apply = [start, setter, end](float p) { setter(TweenLerp(*start, end, p)); };
    return Make(target, duration, std::move(capture), std::move(apply));
}

}  // namespace engine

#pragma once
// Eases: how a tween's progress (0..1 of its time) becomes progress of its value. Tweens
// without an ease of their own use kDefaultEase (OutQuad: quick start, smooth stop).

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at t (clamped to 0..1): 0 at 0 and 1 at 1 for every ease; InBack and
// OutBack overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine

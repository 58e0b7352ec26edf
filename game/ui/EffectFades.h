#pragma once
// EffectFades: the timing shapes the effect kit's texts share, on game time.

#include <functional>

#include "engine/runtime/Routine.h"

namespace EffectFades {

// the shared ease from (0, 0) to (1, 1), flat at both ends: 3t^2 - 2t^3 (t clamped to 0..1)
float Curve(float t);

// Each frame while time remains, setAlpha(remaining / duration), then the frame's time is
// taken off (never below 0); at the end setAlpha(0). A duration of 0 or less sets 0 at once.
engine::Routine FadeOut(float duration, std::function<void(float alpha)> setAlpha);

}  // namespace EffectFades

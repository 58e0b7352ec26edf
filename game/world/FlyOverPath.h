#pragma once
// The crossing of a fly-over (a cargo plane, the bomber dragon): a routine of the flying
// object that places it each frame at from + (to - from) x the progress at t / duration
// (the curve's value, or t / duration itself without a curve), held between the two ends;
// once t has passed the duration it calls back and gives the object back to its pool.

#include <functional>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector3.h"
#include "engine/runtime/Routine.h"

class BaseObject;

// The curve must live as long as the object (a template value of it).
engine::Routine FlyOverPath(BaseObject* flyer, engine::Vector3 from, engine::Vector3 to, float duration,
                            const engine::AnimationCurve* curve, std::function<void()> callback);

#pragma once
// RectMask2D: clips the graphics below it to its own rectangle (a scroll view's viewport);
// touches outside the rectangle do not reach what is below it either. Masks nest: a graphic
// shows only inside every enabled mask above it.

#include "engine/object/Behaviour.h"

namespace engine {

class RectMask2D final : public Behaviour {};

}  // namespace engine

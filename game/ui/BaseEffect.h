#pragma once
// BaseEffect: the base of timed, pooled visual effects. The window manager removes every
// live effect under it when a scene is cleared; the timing and play loop come with the
// effect kit.

#include "engine/object/Behaviour.h"

class BaseEffect : public engine::Behaviour {
public:
    bool Removed = false;

    // Readies the effect for another use.
    virtual void Init() { Removed = false; }
    // Ends the effect and hands it back to the pool.
    virtual void Remove();
};

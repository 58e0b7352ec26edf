#pragma once
// BaseEffect: the base of timed, pooled visual effects in the world and over the UI. Play
// runs the effect's routine (_UpdateEffect) on its object and gives the effect back to the
// pool when that routine ends; the window manager removes every live effect under it when
// a scene is cleared. The base routine ticks UpdateEffect every frame until PlayTime has
// passed, or for ever while Loop is on.

#include "engine/runtime/Routine.h"
#include "world/BaseObject.h"

class BaseEffect : public BaseObject {
public:
    bool Loop = false;
    float PlayTime = 0.0f;
    float UpdateTime = 0.0f;

    // The removal state cleared, no time played, not looping.
    void Init() override;
    // Starts the play routine (the effect removes itself when it ends).
    virtual void Play();
    // A fresh play of playTime seconds.
    void Play(float playTime);
    // Ends the play: an effect on the base routine removes itself on its next step.
    void Stop();
    // not removed, and looping or not yet through its play time
    bool Playing() const { return !Removed && (Loop || PlayTime > UpdateTime); }
    // the share of the play time played; 0 for a play time of 0
    float ElapsedRate() const { return PlayTime > 0.0f ? UpdateTime / PlayTime : 0.0f; }

protected:
    // The effect's whole life; the base ticks UpdateEffect once a frame while it plays.
    virtual engine::Routine _UpdateEffect();
    // One frame of the base routine: the played time advances, up to PlayTime.
    virtual void UpdateEffect();

private:
    engine::Routine _Play();
};

#pragma once
// Pause: stops and resumes the game as a whole. Pausing sets the engine's time scale to 0
// and pauses every sound that listens to the global pause; resuming returns to
// CurTimeScale. Pauses are not counted: one resume lifts any number of pauses.

class Pause {
public:
    virtual ~Pause() = default;

    // the time scale to return to when the pause is lifted
    float CurTimeScale = 1.0f;

    virtual void Set(bool pause);
};

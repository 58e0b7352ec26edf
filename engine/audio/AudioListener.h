#pragma once
// The global listener: the one place every sound source asks whether the game's audio
// is paused. Sources that ignore the listener pause (music, flat interface sounds) keep
// playing; the audio backend reads this state, nothing here plays sound.

namespace engine {

class AudioListener {
public:
    static bool Pause();
    static void SetPause(bool pause);

    // Back to the state of a fresh process; also run by Runtime::ResetForTests.
    static void Reset();
};

}  // namespace engine

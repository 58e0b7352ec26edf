#include "engine/audio/AudioListener.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

bool& Paused() {
    static bool paused = false;
    static const bool hooked = [] {
        Runtime::AddResetHook(&AudioListener::Reset);
        return true;
    }();
    (void)hooked;
    return paused;
}

}  // namespace

bool AudioListener::Pause() { return Paused(); }

void AudioListener::SetPause(bool pause) { Paused() = pause; }

void AudioListener::Reset() { Paused() = false; }

}  // namespace engine

#pragma once
// Audio: the audio layer's one mixer and its backend. The null backend is the default: it
// makes no sound and records every clip start (tests read it through recorder()). A windowed
// game calls OpenDevice once; with no device it stays silent and says so once.
//
// Each frame (render phase) every enabled source steers its voices, then the backend runs.
// Main thread only, except the mixer, which the device thread also reads.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource;

class Audio {
public:
    static AudioMixer& mixer();
    static AudioBackend& backend();
    // The null backend while it is the one in use, else nullptr.
    static NullAudioBackend* recorder();

    // SDL's audio device; false (logged once) when there is none, and the game runs silent.
    static bool OpenDevice();
    // Back to the silent null backend.
    static void CloseDevice();

    // Every voice stopped, the null backend with an empty record; run by Runtime::ResetForTests.
    static void Reset();
    // The per-frame pass (sources steer, the backend runs); the frame loop calls it.
    static void Frame();

private:
    friend class AudioSource;
    static void Enlist(AudioSource* source);
    static void Dismiss(AudioSource* source);
};

}  // namespace engine

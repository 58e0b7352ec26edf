#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

int NullAudioBackend::sampleRate() const { return AudioMixer::kDefaultRate; }

void NullAudioBackend::Frame(AudioMixer& mixer, float unscaledDeltaTime) {
    pendingFrames_ += double(unscaledDeltaTime) * double(mixer.outputRate());
    const int whole = int(pendingFrames_);
    pendingFrames_ -= whole;
    mixer.Advance(whole);
}

}  // namespace engine

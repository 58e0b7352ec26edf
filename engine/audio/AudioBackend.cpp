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

void NullAudioBackend::OnPlay(const AudioPlayRecord& record) {
    if (played_.size() >= kKeptPlays) {
        played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kKeptPlays / 2));
    }
    played_.push_back(record);
}

}  // namespace engine

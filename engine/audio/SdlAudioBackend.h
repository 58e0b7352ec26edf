#pragma once
// SdlAudioBackend: the mixer on SDL's default audio device (48 kHz stereo float asked for;
// whatever rate the device gives, the mixer follows). Opens SDL's audio subsystem on its
// own, so it neither needs nor disturbs the window's video subsystem.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // The opened device, or nullptr with the reason in error (no driver, no device).
    static std::unique_ptr<SdlAudioBackend> Open(AudioMixer& mixer, std::string* error);
    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl"; }
    int sampleRate() const override { return rate_; }
    void Frame(AudioMixer& mixer, float unscaledDeltaTime) override;

private:
    SdlAudioBackend(unsigned device, int rate) : device_(device), rate_(rate) {}

    unsigned device_;
    int rate_;
};

}  // namespace engine

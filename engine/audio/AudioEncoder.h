#pragma once
// AudioEncoder: writes decoded sound back to file bytes, for the build's sound tools and
// for tests that need real files. Both forms decode back through AudioClip::Decode.

#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioEncoder {
public:
    // 16-bit PCM WAVE; samples beyond [-1, 1] are clamped.
    static std::string Wav16(const AudioClipData& clip);
    // Ogg Vorbis at a quality of -0.1 .. 1 (0.4 is about 128 kbit/s stereo). The stream's
    // sample count is exact, so a clip made to loop still loops without a seam. The serial
    // number makes the bytes reproducible from one build to the next.
    static std::string Vorbis(const AudioClipData& clip, float quality, int serial = 1);
};

}  // namespace engine

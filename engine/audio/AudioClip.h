#pragma once
// AudioClip: decoded sound, ready for the mixer. Loaded from the resources folder by path
// without extension ("Sounds/SFX/sfx_take_gold"); the file may be WAV (PCM 8/16/24/32-bit or
// 32-bit float) or Ogg Vorbis, mono or stereo.
//
// Ownership: the resource store owns a loaded clip. The samples themselves are shared with
// every voice that plays them, so releasing the asset while it sounds is safe: the voice
// finishes on its own copy of the pointer.
//
// Callers may rely on:
// - Load gives nullptr for a missing file or one that does not decode; either is logged once
//   by path, and every later Load of that path is quiet.
// - LoadAll gives every clip directly inside a folder, sorted by name, one per name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

// Interleaved float samples in [-1, 1].
struct AudioClipData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

class AudioClip final : public Object {
public:
    AudioClip(std::string name, std::shared_ptr<const AudioClipData> data);

    static AudioClip* Load(std::string_view path);
    static std::vector<AudioClip*> LoadAll(std::string_view folder);
    // Decodes a whole file's bytes; nullptr with the reason in error for anything unreadable.
    static std::unique_ptr<AudioClip> Decode(std::string name, std::string_view bytes, std::string* error);

    // queries
    float length() const;
    int samples() const { return data_->frames(); }
    int frequency() const { return data_->sampleRate; }
    int channels() const { return data_->channels; }
    const std::shared_ptr<const AudioClipData>& data() const { return data_; }

private:
    std::shared_ptr<const AudioClipData> data_;
};

}  // namespace engine

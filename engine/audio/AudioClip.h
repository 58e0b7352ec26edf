#pragma once
// AudioClip: sound, ready for the mixer. Loaded from the resources folder by path
// without extension ("Sounds/SFX/sfx_take_gold"); the file may be WAV (PCM 8/16/24/32-bit or
// 32-bit float) or Ogg Vorbis, mono or stereo.
//
// Ownership: the resource store owns a loaded clip. The samples themselves are shared with
// every voice that plays them, so releasing the asset while it sounds is safe: the voice
// finishes on its own copy of the pointer.
//
// Callers may rely on:
// - Load gives nullptr for a missing file or one that does not decode (where no sound is made:
//   one whose header does not read); either is logged once by path, and every later Load of
//   that path is quiet.
// - LoadAll gives every clip directly inside a folder, sorted by name, one per name.

#include <filesystem>
#include <memory>
#include <mutex>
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

// What the mixer plays of a clip: its rate, layout and length, and its samples. A clip
// loaded while no sound is made (the null backend, every headless run) keeps only what its
// file's header says and reads and decodes the file on the first request for its samples; a
// voice that is only moved on never makes one. Elsewhere clips are decoded when they load.
class AudioClipSource {
public:
    explicit AudioClipSource(std::shared_ptr<const AudioClipData> data);
    // A clip kept as the name of its file, whose header gave the rest.
    AudioClipSource(std::filesystem::path file, int sampleRate, int channels, int frames);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    int frames() const { return frames_; }
    // The samples, decoded by the first call from any thread; a file that then does not
    // read or decode gives no samples (logged once).
    const std::shared_ptr<const AudioClipData>& data() const;

private:
    std::filesystem::path file_;
    int sampleRate_ = 0;
    int channels_ = 0;
    int frames_ = 0;
    mutable std::once_flag decoded_;
    mutable std::shared_ptr<const AudioClipData> data_;
};

class AudioClip final : public Object {
public:
    AudioClip(std::string name, std::shared_ptr<const AudioClipData> data);
    AudioClip(std::string name, std::shared_ptr<const AudioClipSource> source);

    static AudioClip* Load(std::string_view path);
    static std::vector<AudioClip*> LoadAll(std::string_view folder);
    // Decodes a whole file's bytes; nullptr with the reason in error for anything unreadable.
    static std::unique_ptr<AudioClip> Decode(std::string name, std::string_view bytes, std::string* error);

    // queries
    float length() const;
    int samples() const { return source_->frames(); }
    int frequency() const { return source_->sampleRate(); }
    int channels() const { return source_->channels(); }
    // The samples (decoding a clip kept as bytes, see AudioClipSource).
    const std::shared_ptr<const AudioClipData>& data() const { return source_->data(); }
    const std::shared_ptr<const AudioClipSource>& source() const { return source_; }

private:
    std::shared_ptr<const AudioClipSource> source_;
};

}  // namespace engine

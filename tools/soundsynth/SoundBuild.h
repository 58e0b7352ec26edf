#pragma once
// SoundBuild: renders every recipe under a sounds folder into the resources folder.
//   <sounds>/effects/*.txt -> <resources>/Sounds/SFX/<clip>.wav  (mono 16-bit, 44.1 kHz)
//   <sounds>/music/*.txt   -> <resources>/Sounds/BGM/<clip>.ogg  (stereo Ogg Vorbis, looping)
// A music file is rendered again only when its text (or the synthesizer) changed since the
// last build: its key is kept in the cache folder. Clip names must be unique across all.

#include <filesystem>
#include <string>
#include <vector>

namespace soundsynth {

struct ClipReport {
    std::string name;
    std::string kind;  // "sfx" or "bgm"
    float seconds = 0.0f;
    float peakDb = 0.0f;
    float rmsDb = 0.0f;
    bool cached = false;
};

struct BuildResult {
    std::vector<std::string> errors;
    std::vector<ClipReport> clips;
    bool Ok() const { return errors.empty(); }
};

inline constexpr int kRate = 44100;

// With a preview folder, every clip made is also written there as a WAVE file, to look at
// or listen to (music included, which the game gets as Ogg Vorbis).
BuildResult BuildSounds(const std::filesystem::path& sounds, const std::filesystem::path& resources,
                        const std::filesystem::path& cache, int threads, const std::filesystem::path& preview = {});

// Peak and RMS of samples, in dB of full scale.
void Levels(const std::vector<float>& samples, float& peakDb, float& rmsDb);

}  // namespace soundsynth

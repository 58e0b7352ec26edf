#pragma once
// AudioMixer: sums the playing voices into interleaved stereo float frames at one output
// rate. The main thread starts, steers and stops voices; the device's audio thread calls Mix.
// Every call takes the mixer's lock, so both sides may call anything at any time.
//
// Callers may rely on:
// - A voice id stays unique for the whole run; an id whose voice ended reads as not playing,
//   and steering it does nothing.
// - Gains move to their new value over one mixed block, never in a step, so a volume change
//   or a stop does not click.
// - Voices play their clip resampled by (clip rate / output rate) x pitch; a looping voice
//   wraps at the clip's last frame exactly, so a clip made to loop loops without a seam.
// - At most kMaxVoices play at once; a start beyond that is refused (id 0), logged once.
// - Mix never allocates, but for decoding a clip kept as bytes the first time it is mixed
//   (only where clips were loaded while no sound was made, see AudioClipSource).

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixer {
public:
    static constexpr int kMaxVoices = 128;
    static constexpr int kDefaultRate = 48000;

    struct VoiceSettings {
        float gainLeft = 1.0f;
        float gainRight = 1.0f;
        float pitch = 1.0f;
        bool paused = false;
    };

    AudioMixer();

    // the output
    int outputRate() const;
    void SetOutputRate(int rate);

    // voices
    std::uint32_t Start(std::shared_ptr<const AudioClipData> clip, bool loop, const VoiceSettings& settings);
    // As Start; a clip kept as bytes is decoded only once the voice is mixed.
    std::uint32_t Start(std::shared_ptr<const AudioClipSource> clip, bool loop, const VoiceSettings& settings);
    void Update(std::uint32_t id, const VoiceSettings& settings);
    void SetLoop(std::uint32_t id, bool loop);
    void Stop(std::uint32_t id);
    void StopAll();
    bool IsPlaying(std::uint32_t id) const;
    // Seconds into the clip, or 0 for a voice that is not playing.
    float Position(std::uint32_t id) const;
    int PlayingCount() const;

    // Writes frames stereo frames (2 x frames floats) of the sum of the voices.
    void Mix(float* out, int frames);
    // Moves every voice on by frames output frames without making sound (the silent device).
    void Advance(int frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClipSource> clip;
        double position = 0.0;  // in clip frames
        float gainLeft = 0.0f, gainRight = 0.0f;
        float targetLeft = 0.0f, targetRight = 0.0f;
        float pitch = 1.0f;
        std::uint32_t id = 0;
        bool loop = false;
        bool paused = false;
        bool stopping = false;  // fades to silence over the next block, then ends
    };

    Voice* Find(std::uint32_t id);
    const Voice* Find(std::uint32_t id) const;
    template <class Step>
    void RunVoices(Step step);
    void MixVoice(Voice& voice, float* out, int frames);
    void AdvanceVoice(Voice& voice, int frames);
    double StepOf(const Voice& voice) const;

    mutable std::mutex lock_;
    std::vector<Voice> voices_;  // kMaxVoices slots; id 0 marks a free slot
    std::uint32_t nextId_ = 1;
    int outputRate_ = kDefaultRate;
};

}  // namespace engine

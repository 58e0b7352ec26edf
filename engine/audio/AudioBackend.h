#pragma once
// AudioBackend: where the mixer's sound goes. The null backend (the default, and every
// headless run) makes no sound and records what plays; the SDL backend feeds SDL's audio
// device from the mixer's thread.
//
// Callers may rely on: Frame runs once per frame on the main thread after every source has
// steered its voices; OnPlay is told every clip start, flat or positioned, loop or one-shot.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

// One start of a clip, as the null backend records it.
struct AudioPlayRecord {
    float time = 0.0f;        // unscaled time of the start
    std::string clip;         // the clip's name
    std::string source;       // the name of the source's object
    float volume = 0.0f;      // the source's volume (x the one-shot's scale)
    bool loop = false;
    bool oneShot = false;
    bool positioned = false;  // spatial blend above 0
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    // The backend's output rate; the mixer runs at it.
    virtual int sampleRate() const = 0;
    virtual void Frame(AudioMixer& mixer, float unscaledDeltaTime) = 0;
    virtual void OnPlay(const AudioPlayRecord& record) { (void)record; }
    // Whether the backend makes sound: clips loaded while it does not are decoded only when
    // their samples are asked for (AudioClipSource).
    virtual bool audible() const { return true; }
};

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    bool audible() const override { return false; }
    int sampleRate() const override;
    // Moves the voices on by the frame's real time, so clips end when they would have.
    void Frame(AudioMixer& mixer, float unscaledDeltaTime) override;
    void OnPlay(const AudioPlayRecord& record) override;

    // The latest starts, oldest first: at most kKeptPlays, since a headless game may run for
    // hours; when full, the older half goes.
    const std::vector<AudioPlayRecord>& played() const { return played_; }
    static constexpr std::size_t kKeptPlays = 4096;
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<AudioPlayRecord> played_;
    double pendingFrames_ = 0.0;
};

}  // namespace engine

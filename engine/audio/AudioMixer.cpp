#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Above this the sum bends smoothly towards full scale instead of clipping hard.
constexpr float kKnee = 0.8f;

inline float SoftLimit(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    const float over = (a - kKnee) / (1.0f - kKnee);
    const float bent = kKnee + (1.0f - kKnee) * (over / (1.0f + over));
    return x < 0 ? -bent : bent;
}

}  // namespace

AudioMixer::AudioMixer() : voices_(kMaxVoices) {}

int AudioMixer::outputRate() const {
    std::lock_guard<std::mutex> guard(lock_);
    return outputRate_;
}

void AudioMixer::SetOutputRate(int rate) {
    std::lock_guard<std::mutex> guard(lock_);
    if (rate > 0) outputRate_ = rate;
}

AudioMixer::Voice* AudioMixer::Find(std::uint32_t id) {
    if (id == 0) return nullptr;
    for (Voice& voice : voices_) {
        if (voice.id == id) return voice.stopping ? nullptr : &voice;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(std::uint32_t id) const {
    return const_cast<AudioMixer*>(this)->Find(id);
}

std::uint32_t AudioMixer::Start(std::shared_ptr<const AudioClipData> clip, bool loop, const VoiceSettings& settings) {
    if (!clip || clip->frames() == 0) return 0;
    return Start(std::make_shared<const AudioClipSource>(std::move(clip)), loop, settings);
}

std::uint32_t AudioMixer::Start(std::shared_ptr<const AudioClipSource> clip, bool loop, const VoiceSettings& settings) {
    if (!clip || clip->frames() == 0) return 0;
    std::lock_guard<std::mutex> guard(lock_);
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id == 0; });
    if (free == voices_.end()) {
        Log::Once(LogLevel::Warning, "audio-voices-full",
                  "audio: every one of the " + std::to_string(kMaxVoices) + " voices is playing; a start was refused");
        return 0;
    }
    Voice& voice = *free;
    voice = Voice{};
    voice.clip = std::move(clip);
    voice.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    voice.loop = loop;
    voice.pitch = settings.pitch;
    voice.paused = settings.paused;
    // a fresh voice starts at its gain: its first frame is the clip's own attack
    voice.gainLeft = voice.targetLeft = settings.gainLeft;
    voice.gainRight = voice.targetRight = settings.gainRight;
    return voice.id;
}

void AudioMixer::Update(std::uint32_t id, const VoiceSettings& settings) {
    std::lock_guard<std::mutex> guard(lock_);
    if (Voice* voice = Find(id)) {
        voice->targetLeft = settings.gainLeft;
        voice->targetRight = settings.gainRight;
        voice->pitch = settings.pitch;
        voice->paused = settings.paused;
    }
}

void AudioMixer::SetLoop(std::uint32_t id, bool loop) {
    std::lock_guard<std::mutex> guard(lock_);
    if (Voice* voice = Find(id)) voice->loop = loop;
}

void AudioMixer::Stop(std::uint32_t id) {
    std::lock_guard<std::mutex> guard(lock_);
    if (Voice* voice = Find(id)) {
        voice->stopping = true;
        voice->targetLeft = voice->targetRight = 0.0f;
        if (voice->paused) voice->id = 0, voice->clip.reset();
    }
}

void AudioMixer::StopAll() {
    std::lock_guard<std::mutex> guard(lock_);
    for (Voice& voice : voices_) {
        voice.id = 0;
        voice.clip.reset();
    }
}

bool AudioMixer::IsPlaying(std::uint32_t id) const {
    std::lock_guard<std::mutex> guard(lock_);
    return Find(id) != nullptr;
}

float AudioMixer::Position(std::uint32_t id) const {
    std::lock_guard<std::mutex> guard(lock_);
    const Voice* voice = Find(id);
    return voice ? float(voice->position / double(voice->clip->sampleRate())) : 0.0f;
}

int AudioMixer::PlayingCount() const {
    std::lock_guard<std::mutex> guard(lock_);
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0 && !v.stopping; }));
}

double AudioMixer::StepOf(const Voice& voice) const {
    return double(voice.clip->sampleRate()) / double(outputRate_) * double(std::max(voice.pitch, 0.0f));
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames) {
    const AudioClipData& clip = *voice.clip->data();
    if (clip.frames() == 0) {
        // a clip kept as bytes whose file turned out not to decode
        voice.id = 0;
        voice.clip.reset();
        return;
    }
    const float* samples = clip.samples.data();
    const int channels = clip.channels;
    const double length = double(clip.frames());
    const double step = StepOf(voice);
    const float inv = 1.0f / float(frames);
    const float dl = (voice.targetLeft - voice.gainLeft) * inv;
    const float dr = (voice.targetRight - voice.gainRight) * inv;
    float gl = voice.gainLeft, gr = voice.gainRight;
    double pos = voice.position;
    const int last = clip.frames() - 1;
    for (int i = 0; i < frames; ++i) {
        if (pos >= length) {
            if (!voice.loop) {
                voice.id = 0;
                break;
            }
            pos = std::fmod(pos, length);
        }
        const int at = int(pos);
        const float frac = float(pos - double(at));
        // the frame after the last one is the first again for a loop, silence otherwise
        const int next = at < last ? at + 1 : (voice.loop ? 0 : -1);
        float left, right;
        if (channels == 1) {
            const float a = samples[at];
            const float b = next >= 0 ? samples[next] : 0.0f;
            left = right = a + (b - a) * frac;
        } else {
            const float* pa = samples + 2 * at;
            const float al = pa[0], ar = pa[1];
            const float bl = next >= 0 ? samples[2 * next] : 0.0f;
            const float br = next >= 0 ? samples[2 * next + 1] : 0.0f;
            left = al + (bl - al) * frac;
            right = ar + (br - ar) * frac;
        }
        gl += dl;
        gr += dr;
        out[2 * i] += left * gl;
        out[2 * i + 1] += right * gr;
        pos += step;
    }
    voice.position = pos;
    voice.gainLeft = voice.targetLeft;
    voice.gainRight = voice.targetRight;
    if (voice.stopping) voice.id = 0;
    if (voice.id == 0) voice.clip.reset();
}

void AudioMixer::AdvanceVoice(Voice& voice, int frames) {
    const double length = double(voice.clip->frames());
    double pos = voice.position + StepOf(voice) * double(frames);
    if (pos >= length) {
        if (voice.loop) {
            pos = std::fmod(pos, length);
        } else {
            voice.id = 0;
        }
    }
    voice.position = pos;
    voice.gainLeft = voice.targetLeft;
    voice.gainRight = voice.targetRight;
    if (voice.stopping) voice.id = 0;
    if (voice.id == 0) voice.clip.reset();
}

template <class Step>
void AudioMixer::RunVoices(Step step) {
    for (Voice& voice : voices_) {
        if (voice.id == 0) continue;
        if (voice.paused) {
            // a held voice keeps its place; one stopped while held ends here
            if (voice.stopping) voice.id = 0, voice.clip.reset();
            continue;
        }
        step(voice);
    }
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    if (frames <= 0) return;
    std::lock_guard<std::mutex> guard(lock_);
    RunVoices([&](Voice& voice) { MixVoice(voice, out, frames); });
    for (int i = 0; i < 2 * frames; ++i) out[i] = SoftLimit(out[i]);
}

void AudioMixer::Advance(int frames) {
    if (frames <= 0) return;
    std::lock_guard<std::mutex> guard(lock_);
    RunVoices([&](Voice& voice) { AdvanceVoice(voice, frames); });
}

}  // namespace engine

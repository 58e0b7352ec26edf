/*
 * Turns a source's settings and the listener's state into left and right gains, a pitch and a
 * pause flag, and hands them to the shared mixer under a voice id. Play and PlayOneShot start
 * voices with these values; Steer sends them again each frame and forgets ids whose voice has
 * ended. Apart from SetLoop, the setters here only store a checked value, which the next Steer
 * picks up. Loudness comes from GainAt throughout, so AudibleVolume agrees with what the mixer
 * gets before panning.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

// How far a fully positioned source at maxDistance leans to its side.
constexpr float kPanWidth = 0.6f;

// NaN would pass through std::clamp unchanged, so the setters filter first. Infinity takes the
// fallback too: a volume of infinity becomes 0, not 1.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(Finite(volume, 0.0f), 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(Finite(pitch, 1.0f), 0.0f, 3.0f); }

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    // VoiceSettings has no loop flag, so Steer cannot carry this change and it goes to the mixer
    // here.
    Audio::mixer().SetLoop(voice_, loop);
}

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(Finite(blend, 0.0f), 0.0f, 1.0f); }

void AudioSource::SetMinDistance(float distance) { minDistance_ = std::max(Finite(distance, 0.0f), 0.0f); }

void AudioSource::SetMaxDistance(float distance) { maxDistance_ = std::max(Finite(distance, 0.0f), 0.0f); }

// The end tests come first, so the division runs only when minDistance < distance < maxDistance
// and its divisor is above zero. With limits 1 and 5, a distance of 2 gives 3 / 4 = 0.75.
float AudioSource::LinearRolloff(float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1.0f;
    if (distance >= maxDistance) return 0.0f;
    return (maxDistance - distance) / (maxDistance - minDistance);
}

bool AudioSource::HeldByListener() const { return AudioListener::Pause() && !ignoreListenerPause_; }

float AudioSource::GainAt(const Vector3& listener, float* pan) const {
    if (pan) *pan = 0.0f;
    if (mute_) return 0.0f;
    float gain = volume_ * (ignoreListenerVolume_ ? 1.0f : AudioListener::Volume());
    if (spatialBlend_ > 0.0f) {
        const Vector3 at = transform()->position();
        const float distance = LinearRolloff(Vector3::Distance(at, listener), minDistance_, maxDistance_);
        // Slides from 1 towards the distance factor: blend 0.5 and factor 0.2 give 1 - 0.5 x 0.8 =
        // 0.6.
        gain *= 1.0f + spatialBlend_ * (distance - 1.0f);
        // An x offset of 250 with maxDistance 500 and blend 1 pans by 0.5 x 0.6 = 0.3. A
        // maxDistance of 0 leaves the pan centred, as it cannot be a divisor.
        if (pan && maxDistance_ > 0.0f) {
            *pan = std::clamp((at.x - listener.x) / maxDistance_, -1.0f, 1.0f) * kPanWidth * spatialBlend_;
        }
    }
    return gain;
}

float AudioSource::AudibleVolume() const { return GainAt(AudioListener::Position(), nullptr); }

void AudioSource::Gains(const Vector3& listener, float scale, float& left, float& right) const {
    float pan = 0.0f;
    const float gain = GainAt(listener, &pan) * scale;
    // The near side keeps the full gain and only the far side drops: pan 0.3 gives 0.7 left and 1
    // right.
    left = gain * std::min(1.0f, 1.0f - pan);
    right = gain * std::min(1.0f, 1.0f + pan);
}

void AudioSource::Steer(const Vector3& listener) {
    AudioMixer& mixer = Audio::mixer();
    AudioMixer::VoiceSettings settings;
    settings.pitch = pitch_;
    const bool held = HeldByListener();
    if (voice_ != 0) {
        if (mixer.IsPlaying(voice_)) {
            Gains(listener, 1.0f, settings.gainLeft, settings.gainRight);
            settings.paused = held || pausedByCaller_;
            mixer.Update(voice_, settings);
        } else {
            voice_ = 0;
            pausedByCaller_ = false;
        }
    }
    // One-shots follow the listener's pause but not pausedByCaller_, so the flag is set again
    // without it.
    settings.paused = held;
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        if (!mixer.IsPlaying(shot.voice)) return true;
        Gains(listener, shot.scale, settings.gainLeft, settings.gainRight);
        mixer.Update(shot.voice, settings);
        return false;
    });
}

void AudioSource::Record(const AudioClip& clip, float volume, bool oneShot) const {
    if (NullAudioBackend* recorder = Audio::recorder()) {
        AudioPlayRecord record;
        record.time = Time::unscaledTime();
        record.clip = clip.name();
        record.source = gameObject()->name();
        record.volume = volume;
        record.loop = loop_ && !oneShot;
        record.oneShot = oneShot;
        record.positioned = spatialBlend_ > 0.0f;
        recorder->OnPlay(record);
    }
}

void AudioSource::Play() {
    AudioMixer& mixer = Audio::mixer();
    // Comes before the checks below, so Play without a clip or on a disabled source still ends the
    // old voice.
    mixer.Stop(voice_);
    voice_ = 0;
    pausedByCaller_ = false;
    AudioClip* clip = clip_.get();
    if (!clip || !isActiveAndEnabled()) return;
    AudioMixer::VoiceSettings settings;
    settings.pitch = pitch_;
    settings.paused = HeldByListener();
    Gains(AudioListener::Position(), 1.0f, settings.gainLeft, settings.gainRight);
    voice_ = mixer.Start(clip->source(), loop_, settings);
    // A refused start leaves voice_ at 0 and is not recorded.
    if (voice_ != 0) Record(*clip, volume_, false);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    // Only the lower end is bounded, so a scale above 1 makes the one-shot louder than the
    // source's own volume.
    const float scale = std::max(Finite(volumeScale, 0.0f), 0.0f);
    AudioMixer::VoiceSettings settings;
    settings.pitch = pitch_;
    settings.paused = HeldByListener();
    Gains(AudioListener::Position(), scale, settings.gainLeft, settings.gainRight);
    const std::uint32_t voice = Audio::mixer().Start(clip->source(), false, settings);
    if (voice == 0) return;
    oneShots_.push_back({voice, scale});
    Record(*clip, volume_ * scale, true);
}

void AudioSource::Stop() {
    AudioMixer& mixer = Audio::mixer();
    mixer.Stop(voice_);
    voice_ = 0;
    pausedByCaller_ = false;
    for (const OneShot& shot : oneShots_) mixer.Stop(shot.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (voice_ == 0) return;
    pausedByCaller_ = true;
    AudioMixer::VoiceSettings settings;
    settings.pitch = pitch_;
    settings.paused = true;
    // The gains in VoiceSettings default to 1, so they are filled in even for a pause; otherwise
    // full volume would be sent.
    Gains(AudioListener::Position(), 1.0f, settings.gainLeft, settings.gainRight);
    Audio::mixer().Update(voice_, settings);
}

void AudioSource::UnPause() {
    if (voice_ == 0 || !pausedByCaller_) return;
    pausedByCaller_ = false;
    // Going through Steer keeps the voice held if the listener is paused as well.
    Steer(AudioListener::Position());
}

bool AudioSource::isPlaying() const { return voice_ != 0 && !pausedByCaller_ && Audio::mixer().IsPlaying(voice_); }

float AudioSource::time() const { return voice_ != 0 ? Audio::mixer().Position(voice_) : 0.0f; }

void AudioSource::OnEnable() {
    Audio::Enlist(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Audio::Dismiss(this);
}

void AudioSource::OnDestroy() {
    Stop();
    Audio::Dismiss(this);
}

}  // namespace engine

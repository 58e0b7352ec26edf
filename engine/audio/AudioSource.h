#pragma once
// AudioSource: plays clips from a game object, flat (2D) or positioned against the listener.
//
// Callers may rely on:
// - Play starts the source's clip from its beginning (restarting it if it plays); Stop ends
//   it and every one-shot of the source; Pause holds the clip where it is and UnPause goes on.
// - PlayOneShot plays a clip once beside whatever the source plays: one-shots of one source
//   overlap freely and take the source's settings (volume x their scale, pitch, position).
// - isPlaying is true while the source's own clip plays, a listener pause included; false
//   after Pause, Stop or the clip's end. One-shots do not count.
// - What is heard: volume x (0 when muted) x (the listener volume unless ignored) x the
//   distance factor; held while the listener is paused unless that is ignored. Settings
//   take effect at the next frame's mix, and volume changes glide over one mixed block.
// - Distance (spatial blend 1): full volume up to minDistance, silent from maxDistance,
//   linear between; a spatial blend between 0 and 1 mixes that with full volume, and pans
//   gently to the side the source is on.
// - Disabling the source or destroying its object stops everything it plays.
// - playOnAwake (on by default) plays the clip each time the source is enabled.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    // the clip
    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AudioClip* clip) { clip_ = clip; }

    // settings
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool value) { ignoreListenerVolume_ = value; }

    // positioning
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);

    // playback
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    // Seconds into the source's own clip (0 when it does not play).
    float time() const;

    // The factor of distance alone under linear roll-off.
    static float LinearRolloff(float distance, float minDistance, float maxDistance);
    // The gain the mixer gives the source's own clip now (before panning): every factor above.
    float AudibleVolume() const;
    bool HeldByListener() const;

    // Sends the current settings to the mixer; the audio layer runs it each frame.
    void Steer(const Vector3& listener);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        std::uint32_t voice;
        float scale;
    };

    void Record(const AudioClip& clip, float volume, bool oneShot) const;
    float GainAt(const Vector3& listener, float* pan) const;
    void Gains(const Vector3& listener, float scale, float& left, float& right) const;

    // clip and settings
    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;

    // playback
    std::uint32_t voice_ = 0;
    bool pausedByCaller_ = false;
    std::vector<OneShot> oneShots_;
    std::size_t liveIndex_ = 0;
    bool live_ = false;
    friend class Audio;
};

}  // namespace engine

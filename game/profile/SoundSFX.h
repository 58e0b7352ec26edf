#pragma once
// SoundSFX: the effects player. Flat one-shots (the interface) play on the player's own
// sources, overlap freely and keep sounding while the game is paused. Positioned sounds are
// objects of their own ("One shot audio", heard from 5 to 8 units away) that pause with the
// game; one-shots of one clip are limited to OverlapCount at once (the oldest is cut) and
// to one start per NonOverlapTime of game time.
//
// Switching sound off sets the listener volume to 0, which silences every source that does
// not ignore it (positioned sounds, ambience, other code's sources), and refuses new starts.
// Clips are every clip under Path, loaded once by Init and looked up by name; a name that
// is not among them plays nothing and is logged once.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/runtime/Routine.h"
#include "profile/SoundBase.h"

class SoundSFX final : public SoundBase {
public:
    static constexpr float kMinDistance = 5.0f;
    static constexpr float kMaxDistance = 8.0f;

    // --- limits (set on the template) ---
    int OverlapCount = 3;
    float NonOverlapTime = 0.01f;

    void Init(bool active) override;
    void SetActive(bool active) override;
    // Flat one-shot on the current source at Scale x volume.
    void Play(const std::string& clipName, float volume) override;
    // Positioned one-shot at pos, under parent when given (it follows the parent).
    void Play3D(const std::string& clipName, const engine::Vector3& pos, engine::Transform* parent, float volume);
    // Positioned loop; a play time of 0 loops until the caller stops or destroys it (or its
    // parent goes). Not limited by the overlap rules.
    engine::AudioSource* Play3DLoop(const std::string& clipName, const engine::Vector3& pos, engine::Transform* parent,
                                    float playTime, float volume);
    // Forgets the re-trigger gaps and the live one-shots (a new stage).
    void ResetSounds();

    // --- queries ---
    engine::AudioClip* FindClip(const std::string& clipName) const;
    int LiveCount(const std::string& clipName) const;
    int ClipCount() const { return int(clips_.size()); }

private:
    // Checks common to every start: the player on, a name, a known clip.
    engine::AudioClip* Playable(const std::string& clipName) const;
    engine::AudioSource* MakePositioned(engine::AudioClip& clip, const engine::Vector3& pos, engine::Transform* parent,
                                        float volume);
    void Remember(const std::string& clipName, engine::AudioSource* source);
    static engine::Routine DestroyAfter(engine::Ref<engine::GameObject> target, float seconds);

    std::unordered_map<std::string, engine::Ref<engine::AudioClip>> clips_;
    std::unordered_map<std::string, float> startTimes_;
    std::unordered_map<std::string, std::vector<engine::Ref<engine::AudioSource>>> playDatas_;
};

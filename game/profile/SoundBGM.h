#pragma once
// SoundBGM: the music player. A new track fades in on the next source while the old one
// fades out, both on unscaled time, so a paused or slowed game still changes tracks at the
// same pace. Switching music off mutes the sources but keeps changing tracks, so switching
// it on again brings back the current track at its faded volume.
//
// Needs at least two sources (DataCount), as it alternates between them. Music clips are
// loaded on demand from "<Path>/<clip>" and released when their fade-out ends.

#include "engine/runtime/Routine.h"
#include "profile/SoundBase.h"

class SoundBGM final : public SoundBase {
public:
    static constexpr float kFadeOutSeconds = 0.8f;
    static constexpr float kFadeInDuration = 2.5f;

    void SetActive(bool active) override;
    engine::AudioSource* CreateSource() override;
    // The volume argument is not used: music plays at the player's Scale.
    void Play(const std::string& clip, float volume) override;

private:
    static engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float scale, float duration);
    static engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float duration);
};

#pragma once
// SoundManager: the persistent sound facade with its three players: music (BGM), ambience
// (AMB, never plays) and effects (SFX). Made once per process from the template
// "Prefab/SoundManager"; its creation applies the profile's sound and music switches, and the
// options windows call UpdateSoundOption / UpdateMusicOption when the player changes them.
//
// Effects are named by clip name here; SOUND_INFO plays them by sound id.

#include <string>

#include "core/DontDestroy.h"
#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "profile/SoundAMB.h"
#include "profile/SoundBGM.h"
#include "profile/SoundSFX.h"

class SoundManager final : public DontDestroy<SoundManager> {
public:
    // --- players (set on the template) ---
    engine::Ref<SoundBGM> BGM;
    engine::Ref<SoundAMB> AMB;
    engine::Ref<SoundSFX> SFX;

    // The manager, made from its template when there is none; the template is registered on
    // first need, from the sound settings (Settings/Sound).
    static SoundManager* Inst();
    static void RegisterTemplate();

    // --- switches ---
    void UpdateSoundOption();
    void UpdateMusicOption();

    // --- playing ---
    void PlayBGM(const std::string& clip, float volume = 1.0f);
    // flat
    void PlaySound(const std::string& clip, float volume = 1.0f);
    // positioned one-shots: at a point, or at and following an object
    void PlaySound(const std::string& clip, const engine::Vector3& pos, float volume = 1.0f);
    void PlaySound(const std::string& clip, engine::Transform* parent, float volume = 1.0f);
    // positioned loops; a play time of 0 loops until the caller stops it
    void PlayLoopSound(const std::string& clip, const engine::Vector3& pos, float playTime, float volume = 1.0f);
    engine::AudioSource* PlayLoopSound(const std::string& clip, engine::Transform* parent, float playTime,
                                       float volume = 1.0f);
    void ResetSounds();

protected:
    void OnAwake() override;
};

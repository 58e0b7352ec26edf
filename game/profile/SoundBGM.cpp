/*
 * Plays looping music by moving between sources: a new track takes the next source and fades in
 * while a coroutine fades the old one out and releases its clip. Muting is kept apart from the
 * active flag, so Play still accepts tracks while the music is off.
 */
#include "profile/SoundBGM.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"

void SoundBGM::SetActive(bool active) {
    // tracks keep changing while muted: the flag stays on
    SetActiveFlag(true);
    for (const auto& source : Datas()) {
        if (source) source->SetMute(!active);
    }
}

engine::AudioSource* SoundBGM::CreateSource() {
    engine::AudioSource* source = SoundBase::CreateSource();
    source->SetLoop(true);
    // The effects player switches itself off by setting the listener volume to 0; without this the
    // music would fall silent too.
    source->SetIgnoreListenerVolume(true);
    source->Stop();
    return source;
}

void SoundBGM::Play(const std::string& clip, float volume) {
    (void)volume;
    engine::AudioSource* cur = Cur();
    if (!IsActive() || !ValidClip(clip) || !cur) return;
    // Asking for the track already playing leaves it running rather than restarting it.
    if (cur->isPlaying() && cur->clip() && cur->clip()->name() == clip) return;
    // Fades still running would go on changing the volumes of sources that are about to be reused.
    StopAllCoroutines();
    if (cur->isPlaying()) {
        StartCoroutine(FadeOut(cur, kFadeOutSeconds));
        // SetIndex turns an index past the end into 0, so two sources alternate 0, 1, 0.
        SetIndex(Index() + 1);
        cur = Cur();
    }
    cur->SetClip(engine::AudioClip::Load(engine::Format("{0}/{1}", Path, clip)));
    StartCoroutine(FadeIn(cur, Scale, kFadeInDuration));
}

engine::Routine SoundBGM::FadeIn(engine::Ref<engine::AudioSource> source, float scale, float duration) {
    if (!source) co_return;
    source->SetVolume(0.0f);
    source->Play();
    // a source's volume stops at 1, so a scale above it fades in to 1
    const float target = std::min(scale, 1.0f);
    // the step is a fifth of the scale per duration: full volume after five durations
    while (source && source->volume() < target) {
        // At scale 0.7 and duration 2.5 the volume rises by 0.056 a second and reaches 0.7 after
        // 12.5 s.
        source->SetVolume(source->volume() + 0.2f * scale * engine::Time::unscaledDeltaTime() / duration);
        if (source->volume() >= target) break;
        co_await engine::NextFrame{};
    }
    if (source) source->SetVolume(target);
}

engine::Routine SoundBGM::FadeOut(engine::Ref<engine::AudioSource> source, float duration) {
    if (!source) co_return;
    const float start = source->volume();
    while (source && source->volume() > 0.0f) {
        // Steps are taken from the starting volume, so the fade is linear: from 0.7 over 0.8 s it
        // loses 0.875 a second.
        source->SetVolume(source->volume() - start * engine::Time::unscaledDeltaTime() / duration);
        co_await engine::NextFrame{};
    }
    if (!source) co_return;
    // Stopping comes before restoring the volume, or the old track would be heard again at full
    // level. The clip is detached before it is unloaded so that the source does not keep a
    // released clip.
    source->Stop();
    source->SetVolume(start);
    engine::AudioClip* clip = source->clip();
    source->SetClip(nullptr);
    engine::Resources::UnloadAsset(clip);
}

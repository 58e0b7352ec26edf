/*
 * Plays effects from clips loaded by name at Init: flat ones on the current source, positioned
 * ones on a temporary object each. Positioned one-shots are limited twice, by a minimum gap
 * between starts of the same clip and by a cap on how many of it are live. Loops skip both limits.
 * Timed objects are removed by a coroutine on this player.
 */
#include "profile/SoundSFX.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

void SoundSFX::Init(bool active) {
    clips_.clear();
    // When two clips share a name, emplace keeps the first.
    for (engine::AudioClip* clip : engine::AudioClip::LoadAll(Path)) clips_.emplace(clip->name(), clip);
    if (clips_.empty()) engine::Log::Once(engine::LogLevel::Warning, "sfx-folder:" + Path, "sound: no effect clips under '" + Path + "'");
    SoundBase::Init(active);
}

void SoundSFX::SetActive(bool active) {
    SetActiveFlag(active);
    // Acts on the shared listener, so every source that does not ignore the listener volume is
    // affected, including effects already playing.
    engine::AudioListener::SetVolume(active ? Scale : 0.0f);
}

engine::AudioClip* SoundSFX::FindClip(const std::string& clipName) const {
    auto found = clips_.find(clipName);
    return found != clips_.end() ? found->second.get() : nullptr;
}

// The switch is tested first, so an unknown clip is reported only while effects are on, and once
// per name.
engine::AudioClip* SoundSFX::Playable(const std::string& clipName) const {
    if (!IsActive() || !ValidClip(clipName)) return nullptr;
    engine::AudioClip* clip = FindClip(clipName);
    if (!clip) engine::Log::Once(engine::LogLevel::Warning, "sfx-clip:" + clipName, "sound: no effect clip '" + clipName + "'");
    return clip;
}

void SoundSFX::Play(const std::string& clipName, float volume) {
    engine::AudioClip* clip = Playable(clipName);
    engine::AudioSource* cur = Cur();
    // One-shots can overlap on the same source, so flat effects need no more than one.
    if (clip && cur) cur->PlayOneShot(clip, Scale * volume);
}

engine::AudioSource* SoundSFX::MakePositioned(engine::AudioClip& clip, const engine::Vector3& pos, engine::Transform* parent,
                                              float volume) {
    engine::GameObject* holder = engine::GameObject::Create("One shot audio");
    holder->transform()->SetParent(parent ? parent : transform(), false);
    // Set after parenting, so that attaching to the parent does not shift the sound away from pos.
    holder->transform()->SetPosition(pos);
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetMinDistance(kMinDistance);
    source->SetMaxDistance(kMaxDistance);
    source->SetSpatialBlend(1.0f);
    source->SetVolume(Scale * volume);
    source->SetClip(&clip);
    return source;
}

void SoundSFX::Play3D(const std::string& clipName, const engine::Vector3& pos, engine::Transform* parent, float volume) {
    if (!IsActive() || !ValidClip(clipName)) return;
    // The gap is tested before the lookup and runs on game time. Starting at 10.0 with a
    // NonOverlapTime of 0.1 would drop further calls for that clip until 10.1.
    if (auto gap = startTimes_.find(clipName); gap != startTimes_.end() && gap->second > engine::Time::time()) return;
    engine::AudioClip* clip = Playable(clipName);
    if (!clip) return;
    engine::AudioSource* source = MakePositioned(*clip, pos, parent, volume);
    source->SetLoop(false);
    source->Play();
    StartCoroutine(DestroyAfter(source->gameObject(), clip->length()));
    // Recorded only after a real start, so a missing clip does not open a gap.
    startTimes_[clipName] = engine::Time::time() + NonOverlapTime;
    Remember(clipName, source);
}

void SoundSFX::Remember(const std::string& clipName, engine::AudioSource* source) {
    auto& live = playDatas_[clipName];
    // Sources that have already gone are removed first, or they would count towards the cap and
    // push out a sound still playing.
    std::erase_if(live, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
    // With a cap of 3 and three live sources, the oldest is destroyed and the new one takes the
    // third place. The empty test protects front() when the cap is 0 or less.
    if (int(live.size()) >= OverlapCount && !live.empty()) {
        if (live.front()) engine::Destroy(live.front()->gameObject());
        live.erase(live.begin());
    }
    live.emplace_back(source);
}

engine::AudioSource* SoundSFX::Play3DLoop(const std::string& clipName, const engine::Vector3& pos, engine::Transform* parent,
                                          float playTime, float volume) {
    engine::AudioClip* clip = Playable(clipName);
    if (!clip) return nullptr;
    engine::AudioSource* source = MakePositioned(*clip, pos, parent, volume);
    source->SetLoop(true);
    source->Play();
    // A play time of 0 starts no timer, so the loop runs until its source or object is stopped or
    // destroyed elsewhere.
    if (playTime != 0.0f) StartCoroutine(DestroyAfter(source->gameObject(), playTime));
    return source;
}

// Forgets the gaps and live lists without stopping a sound; those playing still end by their own
// timers but no longer count towards the cap.
void SoundSFX::ResetSounds() {
    startTimes_.clear();
    playDatas_.clear();
}

int SoundSFX::LiveCount(const std::string& clipName) const {
    auto found = playDatas_.find(clipName);
    if (found == playDatas_.end()) return 0;
    int count = 0;
    // A set reference is not enough: its object may already be marked destroyed.
    for (const auto& source : found->second) count += source && !source->gameObject()->IsDestroyed() ? 1 : 0;
    return count;
}

engine::Routine SoundSFX::DestroyAfter(engine::Ref<engine::GameObject> target, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The object may have gone during the wait, through the cap or with its parent; the reference
    // is then empty and nothing is done.
    if (target) engine::Destroy(target.get());
}

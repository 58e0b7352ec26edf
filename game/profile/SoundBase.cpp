/*
 * Builds a player's audio sources and tracks which one is current; playing and stopping are left
 * to derived classes.
 */
#include "profile/SoundBase.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

// With two sources, index 2 becomes 0; a negative index does too.
void SoundBase::SetIndex(int index) { index_ = index >= 0 && index < int(datas_.size()) ? index : 0; }

// Null when there are no sources, as before Init or with a DataCount of 0.
engine::AudioSource* SoundBase::Cur() const {
    return index_ >= 0 && index_ < int(datas_.size()) ? datas_[std::size_t(index_)].get() : nullptr;
}

void SoundBase::Init(bool active) {
    datas_.clear();
    // CreateSource is virtual, so a derived player configures its own sources. They must exist
    // before SetActive, since the music player mutes each of them there.
    for (int i = 0; i < DataCount; ++i) datas_.emplace_back(CreateSource());
    SetActive(active);
}

void SoundBase::SetActive(bool active) { isActive_ = active; }

engine::AudioSource* SoundBase::CreateSource() {
    engine::GameObject* holder = engine::GameObject::Create("AudioSource");
    holder->transform()->SetParent(transform(), false);
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetIgnoreListenerPause(true);
    return source;
}

void SoundBase::Play(const std::string& clip, float volume) {
    (void)clip;
    (void)volume;
}

void SoundBase::PlayOneShot(const std::string& clip, float volume) {
    (void)clip;
    (void)volume;
}

void SoundBase::Stop(engine::AudioSource* source) { (void)source; }

void SoundBase::Stop(const std::string& clip) { (void)clip; }

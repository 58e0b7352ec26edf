#pragma once
// SoundBase: one player of the sound manager (music, ambience or effects), a child object
// of the manager's template. It owns DataCount audio sources, made by Init as child objects
// named "AudioSource"; they ignore the listener pause, so a player keeps sounding while the
// game is paused.
//
// Hooks, in the order the manager uses them: Init(active) makes the sources and then calls
// SetActive(active); the base Play, PlayOneShot and Stop do nothing.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class SoundBase : public engine::Behaviour {
public:
    // --- set on the template ---
    std::string Path;   // the resource folder of the player's clips
    float Scale = 1.0f; // the player's volume scale
    int DataCount = 1;  // how many sources the player owns

    // --- sources ---
    const std::vector<engine::Ref<engine::AudioSource>>& Datas() const { return datas_; }
    int Index() const { return index_; }
    // An index not below the count stores 0.
    void SetIndex(int index);
    engine::AudioSource* Cur() const;
    bool IsActive() const { return isActive_; }

    // --- hooks ---
    virtual void Init(bool active);
    virtual void SetActive(bool active);
    virtual engine::AudioSource* CreateSource();
    virtual void Play(const std::string& clip, float volume);
    virtual void PlayOneShot(const std::string& clip, float volume);
    virtual void Stop(engine::AudioSource* source);
    virtual void Stop(const std::string& clip);

    static bool ValidClip(const std::string& clip) { return !clip.empty(); }

protected:
    void SetActiveFlag(bool active) { isActive_ = active; }

private:
    std::vector<engine::Ref<engine::AudioSource>> datas_;
    int index_ = 0;
    bool isActive_ = true;
};

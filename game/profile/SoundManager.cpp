/*
 * Builds a root object with three child players from the JSON settings or built-in defaults, then
 * routes each call to the player concerned. The template code sets paths, scales and source
 * counts; waking then initialises the players with the profile's switches, and Init relies on
 * those values. Calls for a player that is absent do nothing.
 */
#include "profile/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "profile/USER.h"

namespace {

constexpr const char* kTemplate = "Prefab/SoundManager";
constexpr const char* kSettings = "Settings/Sound";

// One player's template values, from its block of the settings, else the defaults given.
template <class Player>
Player* AddPlayer(engine::GameObject& root, const char* name, const nlohmann::json& settings, const std::string& path,
                  float scale, int count) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(root.transform(), false);
    auto* player = child->AddComponent<Player>();
    // The child's name is also its settings key. The contains test matters because indexing a
    // const JSON object with a missing key is undefined.
    const nlohmann::json block = settings.is_object() && settings.contains(name) ? settings[name] : nlohmann::json::object();
    // Each key falls back separately: a BGM block holding only Scale 0.5 keeps the path Sounds/BGM
    // and the count 2. The is_object test is needed because value() throws on anything but an
    // object.
    player->Path = block.is_object() ? block.value("Path", path) : path;
    player->Scale = block.is_object() ? block.value("Scale", scale) : scale;
    player->DataCount = block.is_object() ? block.value("DataCount", count) : count;
    return player;
}

// An absent asset gives the defaults without a message; text that is not a JSON object gives them
// with an error logged once.
nlohmann::json ReadSettings() {
    const auto* text = engine::Resources::Load<engine::TextAsset>(kSettings);
    if (!text) return nlohmann::json::object();
    // The false argument turns parse exceptions off, so bad text comes back as a discarded value.
    nlohmann::json settings = nlohmann::json::parse(text->text(), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        engine::Log::Once(engine::LogLevel::Error, "sound-settings", "sound: Settings/Sound is not a JSON object; defaults used");
        return nlohmann::json::object();
    }
    return settings;
}

}  // namespace

SoundManager* SoundManager::Inst() {
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    return DontDestroy::Inst();
}

void SoundManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        const nlohmann::json settings = ReadSettings();
        auto* manager = root.AddComponent<SoundManager>();
        manager->BGM = AddPlayer<SoundBGM>(root, "BGM", settings, "Sounds/BGM", 0.7f, 2);
        manager->AMB = AddPlayer<SoundAMB>(root, "AMB", settings, "Sounds/AMB", 1.0f, 1);
        manager->SFX = AddPlayer<SoundSFX>(root, "SFX", settings, "Sounds/SFX", 1.0f, 1);
        // With one source the next index would wrap back to the same source, and the new track
        // would land on the one still fading out.
        if (manager->BGM->DataCount < 2) {
            engine::Log::Once(engine::LogLevel::Error, "sound-bgm-count", "sound: the music player needs 2 sources; 2 used");
            manager->BGM->DataCount = 2;
        }
    });
}

// Music and ambience share the music switch; effects have their own.
void SoundManager::OnAwake() {
    if (BGM) BGM->Init(USER::Option().IsMusic);
    if (AMB) AMB->Init(USER::Option().IsMusic);
    if (SFX) SFX->Init(USER::Option().IsSound);
}

// Changes the listener volume through the effects player; the music sources ignore that volume, so
// music is unaffected.
void SoundManager::UpdateSoundOption() {
    if (SFX) SFX->SetActive(USER::Option().IsSound);
}

void SoundManager::UpdateMusicOption() {
    if (BGM) BGM->SetActive(USER::Option().IsMusic);
    if (AMB) AMB->SetActive(USER::Option().IsMusic);
}

void SoundManager::PlayBGM(const std::string& clip, float volume) {
    if (BGM) BGM->Play(clip, volume);
}

void SoundManager::PlaySound(const std::string& clip, float volume) {
    if (SFX) SFX->Play(clip, volume);
}

void SoundManager::PlaySound(const std::string& clip, const engine::Vector3& pos, float volume) {
    // With no parent given, the sound's object is placed under the effects player itself.
    if (SFX) SFX->Play3D(clip, pos, nullptr, volume);
}

// The sound starts at the parent's position and is attached to it. A null parent plays nothing,
// rather than falling back to a flat sound.
void SoundManager::PlaySound(const std::string& clip, engine::Transform* parent, float volume) {
    if (!SFX || !parent) return;
    SFX->Play3D(clip, parent->position(), parent, volume);
}

void SoundManager::PlayLoopSound(const std::string& clip, const engine::Vector3& pos, float playTime, float volume) {
    if (SFX) SFX->Play3DLoop(clip, pos, nullptr, playTime, volume);
}

// The returned source is the caller's handle for ending a loop whose play time is 0. It is null
// when nothing was started.
engine::AudioSource* SoundManager::PlayLoopSound(const std::string& clip, engine::Transform* parent, float playTime,
                                                 float volume) {
    if (!SFX || !parent) return nullptr;
    return SFX->Play3DLoop(clip, parent->position(), parent, playTime, volume);
}

void SoundManager::ResetSounds() {
    if (SFX) SFX->ResetSounds();
}

/*
 * Resolves sound ids to clips and hands them to the SoundManager. The three Play overloads share
 * Row, which filters out empty ids and reports unknown ones, and differ only in where the sound is
 * placed.
 */
#include "data/SOUND_INFO.h"

#include "data/DataManager.h"

#include <string>

#include "engine/base/Log.h"
#include "profile/SoundManager.h"

SoundInfoTable* SOUND_INFO::Table() {
    return DataManager::Find<SoundInfoTable>();
}

int SOUND_INFO::Total() {
    const SoundInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const SoundInfo* SOUND_INFO::Get(std::string_view id) {
    const SoundInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

namespace {

const SoundInfo* Row(std::string_view id) {
    if (id.empty()) return nullptr;
    const SoundInfo* row = SOUND_INFO::Get(id);
    if (!row) {
        // The id is part of the once-key, so each unknown id is reported separately, however often
        // it is played. A missing table ends here too, since Get then returns null.
        engine::Log::Once(engine::LogLevel::Warning, "sound-id:" + std::string(id),
                          "sound: no row for sound id '" + std::string(id) + "' in the sound table");
    }
    return row;
}

}  // namespace

void SOUND_INFO::Play(std::string_view id, float volume) {
    if (const SoundInfo* row = Row(id)) {
        // Without a SoundManager the call does nothing, and no warning is logged.
        if (SoundManager* sound = SoundManager::Inst()) sound->PlaySound(row->Sound(), volume);
    }
}

void SOUND_INFO::Play(std::string_view id, const engine::Vector3& pos, float volume) {
    if (const SoundInfo* row = Row(id)) {
        if (SoundManager* sound = SoundManager::Inst()) sound->PlaySound(row->Sound(), pos, volume);
    }
}

void SOUND_INFO::Play(std::string_view id, engine::Transform* parent, float volume) {
    if (const SoundInfo* row = Row(id)) {
        if (SoundManager* sound = SoundManager::Inst()) sound->PlaySound(row->Sound(), parent, volume);
    }
}

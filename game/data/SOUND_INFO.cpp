#include "data/SOUND_INFO.h"

#include "data/DataManager.h"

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

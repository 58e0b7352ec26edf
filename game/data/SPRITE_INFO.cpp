#include "data/SPRITE_INFO.h"

#include "data/DataManager.h"

SpriteInfoTable* SPRITE_INFO::Table() {
    return DataManager::Find<SpriteInfoTable>();
}

int SPRITE_INFO::Total() {
    const SpriteInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const SpriteInfo* SPRITE_INFO::Get(std::string_view id) {
    const SpriteInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

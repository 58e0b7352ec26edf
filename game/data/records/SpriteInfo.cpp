#include "data/records/SpriteInfo.h"

#include <utility>

SpriteInfoTable::SpriteInfoTable() : DataParser("SpriteInfo") {}

void SpriteInfoTable::Parse() {
    SpriteInfo data;
    const std::optional<std::string> key = ToStr();
    data.mId.Set(key.value_or(std::string()));
    data.mAtlas.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}

#include "data/records/SoundInfo.h"

#include <utility>

SoundInfoTable::SoundInfoTable() : DataParser("SoundInfo") {}

void SoundInfoTable::Parse() {
    SoundInfo data;
    const std::optional<std::string> key = ToStr();
    data.mSoundID.Set(key.value_or(std::string()));
    data.mSound.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}

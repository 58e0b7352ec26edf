#include "data/records/BuffInfo.h"

#include <utility>

BuffInfoTable::BuffInfoTable() : DataParser("BuffInfo") {}

void BuffInfoTable::Parse() {
    BuffInfo data;
    const std::optional<std::string> key = ToStr();
    data.mBuffID.Set(key.value_or(std::string()));
    data.mBuffDESC.Set(ToStr().value_or(std::string()));
    data.IsBuff = ToBool();
    data.mBuffIcon.Set(ToStr().value_or(std::string()));
    data.mBuffEffect.Set(ToStr().value_or(std::string()));
    data.mBuffSound.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}

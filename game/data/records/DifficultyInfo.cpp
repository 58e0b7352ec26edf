#include "data/records/DifficultyInfo.h"

#include <utility>

DifficultyInfoTable::DifficultyInfoTable() : DataParser("DifficultyInfo") {}

void DifficultyInfoTable::Parse() {
    DifficultyInfo data;
    const std::optional<std::string> key = ToStr();
    data.mDifficultyID.Set(key.value_or(std::string()));
    data.mDifficultyName.Set(ToStr().value_or(std::string()));
    data.mDifficultyIcon.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}

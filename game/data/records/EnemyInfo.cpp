#include "data/records/EnemyInfo.h"

#include <utility>

EnemyInfoTable::EnemyInfoTable() : DataParser("EnemyInfo") {}

void EnemyInfoTable::Parse() {
    EnemyInfo data;
    const std::optional<std::string> key = ToStr();
    data.CharId = key.value_or(std::string());
    data.Exp = ToInt();
    AddData(key, std::move(data));
}

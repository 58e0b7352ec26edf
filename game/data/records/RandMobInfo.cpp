#include "data/records/RandMobInfo.h"

#include <utility>

RandMobInfoTable::RandMobInfoTable() : DataParser("RandMobInfo") {}

void RandMobInfoTable::Parse() {
    RandMobInfo data;
    const std::optional<std::string> key = ToStr();
    data.mRandMonsterID.Set(key.value_or(std::string()));
    data.mMonster1ID.Set(ToStr().value_or(std::string()));
    data.Monster1Chance = ToFloat();
    data.mMonster2ID.Set(ToStr().value_or(std::string()));
    data.Monster2Chance = ToFloat();
    data.mMonster3ID.Set(ToStr().value_or(std::string()));
    data.Monster3Chance = ToFloat();
    data.mMonster4ID.Set(ToStr().value_or(std::string()));
    data.Monster4Chance = ToFloat();
    data.mMonster5ID.Set(ToStr().value_or(std::string()));
    data.Monster5Chance = ToFloat();
    data.mMonster6ID.Set(ToStr().value_or(std::string()));
    data.Monster6Chance = ToFloat();
    data.mMonster7ID.Set(ToStr().value_or(std::string()));
    data.Monster7Chance = ToFloat();
    data.mMonster8ID.Set(ToStr().value_or(std::string()));
    data.Monster8Chance = ToFloat();
    data.mMonster9ID.Set(ToStr().value_or(std::string()));
    data.Monster9Chance = ToFloat();
    data.mMonster10ID.Set(ToStr().value_or(std::string()));
    data.Monster10Chance = ToFloat();
    AddData(key, std::move(data));
}

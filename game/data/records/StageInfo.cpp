#include "data/records/StageInfo.h"

#include <utility>

StageInfoTable::StageInfoTable() : DataParser("StageInfo") {}

void StageInfoTable::Parse() {
    StageInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mStageID.Set(ToStr().value_or(std::string()));
    data.mSpawnOrder.Set(ToInt());
    data.IsRandom = ToBool();
    data.SpawnLocation = ToVector3();
    data.mSpawnRangeMin.Set(ToInt());
    data.mRemainMob.Set(ToInt());
    data.SpawnDelay = ToFloat();
    data.SpawnType = ToEnum<eSpawnType>();
    data.mSpawnNum.Set(ToInt());
    data.mMonster1ID.Set(ToStr().value_or(std::string()));
    data.mMonster1LV.Set(ToInt());
    data.mMonster2ID.Set(ToStr().value_or(std::string()));
    data.mMonster2LV.Set(ToInt());
    data.mMonster3ID.Set(ToStr().value_or(std::string()));
    data.mMonster3LV.Set(ToInt());
    data.mMonster4ID.Set(ToStr().value_or(std::string()));
    data.mMonster4LV.Set(ToInt());
    data.mMonster5ID.Set(ToStr().value_or(std::string()));
    data.mMonster5LV.Set(ToInt());
    data.mMonster6ID.Set(ToStr().value_or(std::string()));
    data.mMonster6LV.Set(ToInt());
    data.mMonster7ID.Set(ToStr().value_or(std::string()));
    data.mMonster7LV.Set(ToInt());
    data.mMonster8ID.Set(ToStr().value_or(std::string()));
    data.mMonster8LV.Set(ToInt());
    data.mMonster9ID.Set(ToStr().value_or(std::string()));
    data.mMonster9LV.Set(ToInt());
    data.mMonster10ID.Set(ToStr().value_or(std::string()));
    data.mMonster10LV.Set(ToInt());
    AddData(key, std::move(data));
}

#include "data/records/StageKeyInfo.h"

#include <utility>

StageKeyInfoTable::StageKeyInfoTable() : DataParser("StageKeyInfo") {}

void StageKeyInfoTable::Parse() {
    StageKeyInfo data;
    const std::optional<std::string> key = ToStr();
    data.mStageID.Set(key.value_or(std::string()));
    data.mStageName.Set(ToStr().value_or(std::string()));
    data.mStage.Set(ToStr().value_or(std::string()));
    data.StageCamera = ToFloat();
    data.StartPoint = ToVector3();
    data.mBGM.Set(ToStr().value_or(std::string()));
    data.mBGM_BOSS.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}

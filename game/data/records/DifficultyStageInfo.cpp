#include "data/records/DifficultyStageInfo.h"

#include <utility>

DifficultyStageInfoTable::DifficultyStageInfoTable() : DataParser("DifficultyStageInfo") {}

void DifficultyStageInfoTable::Parse() {
    DifficultyStageInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mDifficultyID.Set(ToStr().value_or(std::string()));
    data.mSpawnOrder.Set(ToInt());
    data.mStage1ID.Set(ToStr().value_or(std::string()));
    data.mStage1MInPlay.Set(ToInt());
    data.mStage1MaxPlay.Set(ToInt());
    data.mStage1PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage1Chance = ToFloat();
    data.mStage2ID.Set(ToStr().value_or(std::string()));
    data.mStage2MInPlay.Set(ToInt());
    data.mStage2MaxPlay.Set(ToInt());
    data.mStage2PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage2Chance = ToFloat();
    data.mStage3ID.Set(ToStr().value_or(std::string()));
    data.mStage3MInPlay.Set(ToInt());
    data.mStage3MaxPlay.Set(ToInt());
    data.mStage3PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage3Chance = ToFloat();
    data.mStage4ID.Set(ToStr().value_or(std::string()));
    data.mStage4MInPlay.Set(ToInt());
    data.mStage4MaxPlay.Set(ToInt());
    data.mStage4PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage4Chance = ToFloat();
    data.mStage5ID.Set(ToStr().value_or(std::string()));
    data.mStage5MInPlay.Set(ToInt());
    data.mStage5MaxPlay.Set(ToInt());
    data.mStage5PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage5Chance = ToFloat();
    data.mStage6ID.Set(ToStr().value_or(std::string()));
    data.mStage6MInPlay.Set(ToInt());
    data.mStage6MaxPlay.Set(ToInt());
    data.mStage6PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage6Chance = ToFloat();
    data.mStage7ID.Set(ToStr().value_or(std::string()));
    data.mStage7MInPlay.Set(ToInt());
    data.mStage7MaxPlay.Set(ToInt());
    data.mStage7PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage7Chance = ToFloat();
    data.mStage8ID.Set(ToStr().value_or(std::string()));
    data.mStage8MInPlay.Set(ToInt());
    data.mStage8MaxPlay.Set(ToInt());
    data.mStage8PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage8Chance = ToFloat();
    data.mStage9ID.Set(ToStr().value_or(std::string()));
    data.mStage9MInPlay.Set(ToInt());
    data.mStage9MaxPlay.Set(ToInt());
    data.mStage9PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage9Chance = ToFloat();
    data.mStage10ID.Set(ToStr().value_or(std::string()));
    data.mStage10MInPlay.Set(ToInt());
    data.mStage10MaxPlay.Set(ToInt());
    data.mStage10PreviousID.Set(ToStr().value_or(std::string()));
    data.Stage10Chance = ToFloat();
    AddData(key, std::move(data));
}

#pragma once
// One step of a difficulty's stage sequence with up to ten candidate stages.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class DifficultyStageInfo {
public:
    int Index = 0;
    std::string DifficultyID() const { return mDifficultyID.Get(); }
    int SpawnOrder() const { return mSpawnOrder.Get(); }
    std::string Stage1ID() const { return mStage1ID.Get(); }
    int Stage1MInPlay() const { return mStage1MInPlay.Get(); }
    int Stage1MaxPlay() const { return mStage1MaxPlay.Get(); }
    std::string Stage1PreviousID() const { return mStage1PreviousID.Get(); }
    float Stage1Chance = 0.0f;
    std::string Stage2ID() const { return mStage2ID.Get(); }
    int Stage2MInPlay() const { return mStage2MInPlay.Get(); }
    int Stage2MaxPlay() const { return mStage2MaxPlay.Get(); }
    std::string Stage2PreviousID() const { return mStage2PreviousID.Get(); }
    float Stage2Chance = 0.0f;
    std::string Stage3ID() const { return mStage3ID.Get(); }
    int Stage3MInPlay() const { return mStage3MInPlay.Get(); }
    int Stage3MaxPlay() const { return mStage3MaxPlay.Get(); }
    std::string Stage3PreviousID() const { return mStage3PreviousID.Get(); }
    float Stage3Chance = 0.0f;
    std::string Stage4ID() const { return mStage4ID.Get(); }
    int Stage4MInPlay() const { return mStage4MInPlay.Get(); }
    int Stage4MaxPlay() const { return mStage4MaxPlay.Get(); }
    std::string Stage4PreviousID() const { return mStage4PreviousID.Get(); }
    float Stage4Chance = 0.0f;
    std::string Stage5ID() const { return mStage5ID.Get(); }
    int Stage5MInPlay() const { return mStage5MInPlay.Get(); }
    int Stage5MaxPlay() const { return mStage5MaxPlay.Get(); }
    std::string Stage5PreviousID() const { return mStage5PreviousID.Get(); }
    float Stage5Chance = 0.0f;
    std::string Stage6ID() const { return mStage6ID.Get(); }
    int Stage6MInPlay() const { return mStage6MInPlay.Get(); }
    int Stage6MaxPlay() const { return mStage6MaxPlay.Get(); }
    std::string Stage6PreviousID() const { return mStage6PreviousID.Get(); }
    float Stage6Chance = 0.0f;
    std::string Stage7ID() const { return mStage7ID.Get(); }
    int Stage7MInPlay() const { return mStage7MInPlay.Get(); }
    int Stage7MaxPlay() const { return mStage7MaxPlay.Get(); }
    std::string Stage7PreviousID() const { return mStage7PreviousID.Get(); }
    float Stage7Chance = 0.0f;
    std::string Stage8ID() const { return mStage8ID.Get(); }
    int Stage8MInPlay() const { return mStage8MInPlay.Get(); }
    int Stage8MaxPlay() const { return mStage8MaxPlay.Get(); }
    std::string Stage8PreviousID() const { return mStage8PreviousID.Get(); }
    float Stage8Chance = 0.0f;
    std::string Stage9ID() const { return mStage9ID.Get(); }
    int Stage9MInPlay() const { return mStage9MInPlay.Get(); }
    int Stage9MaxPlay() const { return mStage9MaxPlay.Get(); }
    std::string Stage9PreviousID() const { return mStage9PreviousID.Get(); }
    float Stage9Chance = 0.0f;
    std::string Stage10ID() const { return mStage10ID.Get(); }
    int Stage10MInPlay() const { return mStage10MInPlay.Get(); }
    int Stage10MaxPlay() const { return mStage10MaxPlay.Get(); }
    std::string Stage10PreviousID() const { return mStage10PreviousID.Get(); }
    float Stage10Chance = 0.0f;

private:
    friend class DifficultyStageInfoTable;

    Masked<std::string> mDifficultyID;
    Masked<int> mSpawnOrder;
    Masked<std::string> mStage1ID;
    Masked<int> mStage1MInPlay;
    Masked<int> mStage1MaxPlay;
    Masked<std::string> mStage1PreviousID;
    Masked<std::string> mStage2ID;
    Masked<int> mStage2MInPlay;
    Masked<int> mStage2MaxPlay;
    Masked<std::string> mStage2PreviousID;
    Masked<std::string> mStage3ID;
    Masked<int> mStage3MInPlay;
    Masked<int> mStage3MaxPlay;
    Masked<std::string> mStage3PreviousID;
    Masked<std::string> mStage4ID;
    Masked<int> mStage4MInPlay;
    Masked<int> mStage4MaxPlay;
    Masked<std::string> mStage4PreviousID;
    Masked<std::string> mStage5ID;
    Masked<int> mStage5MInPlay;
    Masked<int> mStage5MaxPlay;
    Masked<std::string> mStage5PreviousID;
    Masked<std::string> mStage6ID;
    Masked<int> mStage6MInPlay;
    Masked<int> mStage6MaxPlay;
    Masked<std::string> mStage6PreviousID;
    Masked<std::string> mStage7ID;
    Masked<int> mStage7MInPlay;
    Masked<int> mStage7MaxPlay;
    Masked<std::string> mStage7PreviousID;
    Masked<std::string> mStage8ID;
    Masked<int> mStage8MInPlay;
    Masked<int> mStage8MaxPlay;
    Masked<std::string> mStage8PreviousID;
    Masked<std::string> mStage9ID;
    Masked<int> mStage9MInPlay;
    Masked<int> mStage9MaxPlay;
    Masked<std::string> mStage9PreviousID;
    Masked<std::string> mStage10ID;
    Masked<int> mStage10MInPlay;
    Masked<int> mStage10MaxPlay;
    Masked<std::string> mStage10PreviousID;
};

class DifficultyStageInfoTable : public DataParser<int, DifficultyStageInfo> {
public:
    DifficultyStageInfoTable();

protected:
    void Parse() override;
};

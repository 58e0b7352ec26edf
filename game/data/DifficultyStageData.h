#pragma once
// One candidate stage of a step of a difficulty's stage sequence, made afresh for each pick.

#include <cstdint>
#include <string>
#include <string_view>

class DifficultyStageData {
public:
    // 9999999 as the play-count limit means none.
    static constexpr int NoPlayLimit = 9999999;

    DifficultyStageData(std::string id, int minPlay, int maxPlay, std::string prevID, float chance);

    // Whether the candidate may be chosen after prevStageID (empty: the first stage of a
    // run) at that play count of the difficulty: it must name a known stage; a required
    // previous stage that names a known stage must be exactly the previous one; the play
    // count must be at least the minimum and, unless there is no limit, below the limit.
    bool Valid(std::int64_t playCount, std::string_view prevStageID) const;

    std::string StageID;
    int StageMinPlay = 0;
    int StageMaxPlay = 0;
    std::string StagePrevID;
    float StageChance = 0.0f;
};

/*
 * Judges one candidate stage by its own id, its required predecessor and its play-count window;
 * the first failed test refuses it.
 */
#include "data/DifficultyStageData.h"

#include <utility>

#include "data/STAGE_KEY_INFO.h"

DifficultyStageData::DifficultyStageData(std::string id, int minPlay, int maxPlay, std::string prevID, float chance)
    : StageID(std::move(id)), StageMinPlay(minPlay), StageMaxPlay(maxPlay), StagePrevID(std::move(prevID)),
      StageChance(chance) {}

bool DifficultyStageData::Valid(std::int64_t playCount, std::string_view prevStageID) const {
    if (!STAGE_KEY_INFO::Valid(StageID)) {
        return false;
    }
    if (STAGE_KEY_INFO::Valid(StagePrevID) && (prevStageID.empty() || prevStageID != StagePrevID)) {
        return false;
    }
    if (playCount < StageMinPlay) {
        return false;
    }
    // The upper bound is exclusive: limits 3 and 5 admit play counts 3 and 4.
    return StageMaxPlay == NoPlayLimit || playCount < StageMaxPlay;
}

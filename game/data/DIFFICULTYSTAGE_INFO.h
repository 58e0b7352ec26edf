#pragma once
// Reads the stage sequence of each difficulty: per step, up to ten candidate stages.

#include <cstdint>
#include <optional>
#include <queue>
#include <string>
#include <string_view>

#include "data/records/DifficultyStageInfo.h"

class DIFFICULTYSTAGE_INFO {
public:
    static DifficultyStageInfoTable* Table();
    static int Total();

    // The first row, in file order, of that difficulty and step; none when there is none.
    static const DifficultyStageInfo* Get(std::string_view difficultyID, int order);
    // The steps of the difficulty, ascending; equal steps keep their file order and each
    // gives an entry. A new queue; empty for a difficulty without rows.
    static std::queue<int> GetOrders(std::string_view difficultyID);
    // One stage of the step, picked by weight among the candidates valid at that play
    // count after prevStageID (empty at a run's first stage): one Util::RandRate over the
    // valid candidates' chances, made even when none is left. None without a valid one.
    static std::optional<std::string> GetStageID(const DifficultyStageInfo& data, std::int64_t playCount,
                                                 std::string_view prevStageID);
};

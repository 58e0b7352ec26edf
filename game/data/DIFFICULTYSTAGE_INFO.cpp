/*
 * Chooses the stages of a difficulty, one spawn order at a time. GetOrders lists the order numbers
 * ascending, Get finds the row of one order, and GetStageID draws a stage from that row's ten
 * slots, weighted by chance. The caller supplies the play count and the previous stage id, as
 * nothing is remembered here between draws.
 */
#include "data/DIFFICULTYSTAGE_INFO.h"

#include <algorithm>
#include <vector>

#include "core/UtilRandom.h"
#include "data/DifficultyStageData.h"
#include "data/STAGE_KEY_INFO.h"
#include "data/TableAccess.h"

DifficultyStageInfoTable* DIFFICULTYSTAGE_INFO::Table() {
    return DataManager::Find<DifficultyStageInfoTable>();
}

int DIFFICULTYSTAGE_INFO::Total() {
    return table_access::Total<DifficultyStageInfoTable>();
}

const DifficultyStageInfo* DIFFICULTYSTAGE_INFO::Get(std::string_view difficultyID, int order) {
    return table_access::First<DifficultyStageInfoTable>([difficultyID, order](const DifficultyStageInfo& row) {
        return row.DifficultyID() == difficultyID && row.SpawnOrder() == order;
    });
}

std::queue<int> DIFFICULTYSTAGE_INFO::GetOrders(std::string_view difficultyID) {
    std::vector<const DifficultyStageInfo*> rows = table_access::Where<DifficultyStageInfoTable>(
        [difficultyID](const DifficultyStageInfo& row) { return row.DifficultyID() == difficultyID; });
    // Rows ordered 3, 1, 2 leave the queue as 1, 2, 3. Two rows with the same order put it in the
    // queue twice, and Get then finds the first of them both times.
    std::ranges::stable_sort(rows, {}, [](const DifficultyStageInfo* row) { return row->SpawnOrder(); });
    std::queue<int> orders;
    for (const DifficultyStageInfo* row : rows) {
        orders.push(row->SpawnOrder());
    }
    return orders;
}

std::optional<std::string> DIFFICULTYSTAGE_INFO::GetStageID(const DifficultyStageInfo& data, std::int64_t playCount,
                                                            std::string_view prevStageID) {
    // The values fill DifficultyStageData by position, so a change to its field order has to be
    // repeated in each of these lines.
    const DifficultyStageData slots[] = {
        {data.Stage1ID(), data.Stage1MInPlay(), data.Stage1MaxPlay(), data.Stage1PreviousID(), data.Stage1Chance},
        {data.Stage2ID(), data.Stage2MInPlay(), data.Stage2MaxPlay(), data.Stage2PreviousID(), data.Stage2Chance},
        {data.Stage3ID(), data.Stage3MInPlay(), data.Stage3MaxPlay(), data.Stage3PreviousID(), data.Stage3Chance},
        {data.Stage4ID(), data.Stage4MInPlay(), data.Stage4MaxPlay(), data.Stage4PreviousID(), data.Stage4Chance},
        {data.Stage5ID(), data.Stage5MInPlay(), data.Stage5MaxPlay(), data.Stage5PreviousID(), data.Stage5Chance},
        {data.Stage6ID(), data.Stage6MInPlay(), data.Stage6MaxPlay(), data.Stage6PreviousID(), data.Stage6Chance},
        {data.Stage7ID(), data.Stage7MInPlay(), data.Stage7MaxPlay(), data.Stage7PreviousID(), data.Stage7Chance},
        {data.Stage8ID(), data.Stage8MInPlay(), data.Stage8MaxPlay(), data.Stage8PreviousID(), data.Stage8Chance},
        {data.Stage9ID(), data.Stage9MInPlay(), data.Stage9MaxPlay(), data.Stage9PreviousID(), data.Stage9Chance},
        {data.Stage10ID(), data.Stage10MInPlay(), data.Stage10MaxPlay(), data.Stage10PreviousID(), data.Stage10Chance},
    };
    // Both lists grow together, so an index drawn from the weights names the matching candidate.
    // The pointers lead into the local slots array, which is why the id is returned as a string
    // and not as a pointer.
    std::vector<const DifficultyStageData*> candidates;
    std::vector<float> weights;
    for (const DifficultyStageData& slot : slots) {
        // A slot without a known stage key is dropped before its play count and previous stage
        // conditions are looked at.
        if (STAGE_KEY_INFO::Valid(slot.StageID) && slot.Valid(playCount, prevStageID)) {
            candidates.push_back(&slot);
            weights.push_back(slot.StageChance);
        }
    }
    // The index counts eligible slots, not columns: if only slots 2 and 5 pass, with chances 30
    // and 70, the weights are {30, 70} and index 1 means slot 5.
    const int index = Util::RandRate(weights);
    // This also covers a row with no eligible slot: no index is inside an empty list, so the
    // result is absent.
    if (index < 0 || index >= static_cast<int>(candidates.size())) {
        return std::nullopt;
    }
    return candidates[static_cast<std::size_t>(index)]->StageID;
}

/*
 * Rebuilds two sums of stat bonuses from the player's inventory and training list, matched against
 * the data tables. Each rebuild starts from an empty map, so repeated calls do not add up, and a
 * missing collection table leaves no bonuses.
 */
#include "profile/CollectionManager.h"

#include "engine/base/Log.h"
#include "data/COLLECTION_INFO.h"
#include "data/TRAINING_STAT_INFO.h"
#include "data/TRANING_INFO.h"
#include "profile/USER.h"


void CollectionManager::MakeCollection() {
    CollectionDic.clear();
    const UserInventory& inventory = USER::Inventory();
    const CollectionInfoTable* table = COLLECTION_INFO::Table();
    if (table == nullptr) return;
    for (const CollectionInfo& row : table->DataList()) {
        // Collections sharing an option type add up: complete ones worth 1.5 and 2 give 3.5.
        if (inventory.HasItem(COLLECTION_INFO::GetItemIDs(row))) CollectionDic[row.OptionType] += row.OptionValue;
    }
}

void CollectionManager::MakeTraining() {
    TrainingDic.clear();
    for (const UserTraining& training : USER::Data().TrainingList) {
        if (training.Lv <= 0) continue;
        const TraningInfo* course = TRANING_INFO::Get(training.TrainingID);
        const TraningStatInfo* level = TRAINING_STAT_INFO::Get(training.TrainingID, training.Lv);
        // A level without its own row is skipped, not replaced by a lower one. The warning's key
        // holds only the training id, so other levels of that course share it.
        if (course == nullptr || level == nullptr) {
            engine::Log::Once(engine::LogLevel::Warning, "CollectionManager:training:" + training.TrainingID,
                              "CollectionManager: no training row for " + training.TrainingID + " at level " +
                                  std::to_string(training.Lv) + "; it adds nothing");
            continue;
        }
        TrainingDic[course->TraningStats] += level->LvPoint;
    }
}

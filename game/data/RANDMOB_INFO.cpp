/*
 * Looks up random monster groups and draws one monster id from a group by weight.
 */
#include "data/RANDMOB_INFO.h"

#include "core/UtilRandom.h"
#include "data/TableAccess.h"

RandMobInfoTable* RANDMOB_INFO::Table() {
    return DataManager::Find<RandMobInfoTable>();
}

int RANDMOB_INFO::Total() {
    return table_access::Total<RandMobInfoTable>();
}

const RandMobInfo* RANDMOB_INFO::Get(std::string_view id) {
    return table_access::Get<RandMobInfoTable>(id);
}

std::optional<std::string> RANDMOB_INFO::Rand(std::string_view id) {
    const RandMobInfo* data = Get(id);
    if (data == nullptr) {
        return std::nullopt;
    }
    // The ids and the weights below must list the slots in the same order, because the index drawn
    // from the weights picks the id. Swapping entries in one array alone would give monsters each
    // other's chances.
    const std::string ids[] = {data->Monster1ID(), data->Monster2ID(), data->Monster3ID(), data->Monster4ID(),
                               data->Monster5ID(), data->Monster6ID(), data->Monster7ID(), data->Monster8ID(),
                               data->Monster9ID(), data->Monster10ID()};
    const float weights[] = {data->Monster1Chance, data->Monster2Chance, data->Monster3Chance, data->Monster4Chance,
                             data->Monster5Chance, data->Monster6Chance, data->Monster7Chance, data->Monster8Chance,
                             data->Monster9Chance, data->Monster10Chance};
    const int index = Util::RandRate(weights);
    // Guards the array access: an index outside 0 to 9 counts as no monster drawn.
    if (index < 0 || index >= 10) {
        return std::nullopt;
    }
    return table_access::Cell(ids[index]);
}

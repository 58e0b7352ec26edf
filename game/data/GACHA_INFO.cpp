/*
 * Finds a chest's rows by scanning the whole table and draws one of them by weight. GetItem builds
 * on the weighted Get, which first asks Valid whether the chest exists.
 */
#include "data/GACHA_INFO.h"

#include <vector>

#include "core/UtilRandom.h"
#include "data/TableAccess.h"

GachaInfoTable* GACHA_INFO::Table() {
    return DataManager::Find<GachaInfoTable>();
}

int GACHA_INFO::Total() {
    return table_access::Total<GachaInfoTable>();
}

const GachaInfo* GACHA_INFO::Get(int index) {
    return table_access::Get<GachaInfoTable>(index);
}

bool GACHA_INFO::Valid(std::string_view gachaID) {
    if (gachaID.empty()) {
        return false;
    }
    if (const GachaInfoTable* table = Table()) {
        for (const GachaInfo& row : table->DataList()) {
            if (row.GachaID() == gachaID) {
                return true;
            }
        }
    }
    return false;
}

const GachaInfo* GACHA_INFO::Get(std::string_view gachaID, float max) {
    // Valid succeeds only when the table exists, so Table() is used below without a null test.
    if (!Valid(gachaID)) {
        return nullptr;
    }
    std::vector<const GachaInfo*> rows;
    std::vector<float> weights;
    for (const GachaInfo& row : Table()->DataList()) {
        if (row.GachaID() == gachaID) {
            rows.push_back(&row);
            weights.push_back(row.ItemProbability);
        }
    }
    if (max > 0.0f) {
        float sum = 0.0f;
        for (const float weight : weights) {
            sum += weight;
        }
        // Weights 10 and 20 with max 100 gain a third weight of 70 that has no matching row.
        if (max - sum > 0.0f) {
            weights.push_back(max - sum);
        }
    }
    const int index = Util::RandRate(weights);
    // Rows and weights share their indices, so an index past the rows is the added blank weight:
    // index 2 in that example returns no row.
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        return nullptr;
    }
    return rows[static_cast<std::size_t>(index)];
}

std::optional<std::string> GACHA_INFO::GetItem(std::string_view gachaID, float max) {
    const GachaInfo* row = Get(gachaID, max);
    if (row == nullptr || row->ItemID().empty()) {
        return std::nullopt;
    }
    return row->ItemID();
}

/*
 * Picks the viewer requests that fit a live event, draws their delay and pays their reward.
 * Selection reads the table afresh on each call and mixes chance with fixed conditions, so equal
 * arguments can give different rows.
 */
#include "data/LIVEREQUEST_INFO.h"

#include "core/UtilRandom.h"
#include "data/DataManager.h"
#include "data/LiveReward.h"
#include "engine/base/Random.h"

LiveRequestInfoTable* LIVEREQUEST_INFO::Table() {
    return DataManager::Find<LiveRequestInfoTable>();
}

int LIVEREQUEST_INFO::Total() {
    const LiveRequestInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const LiveRequestInfo* LIVEREQUEST_INFO::Get(std::string_view id) {
    const LiveRequestInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

std::vector<const LiveRequestInfo*> LIVEREQUEST_INFO::Get(eLiveCondition condition, std::string_view value,
                                                          int playCount) {
    std::vector<const LiveRequestInfo*> rows;
    if (const LiveRequestInfoTable* table = Table()) {
        for (const LiveRequestInfo& row : table->DataList()) {
            // Rolled for every row before the conditions are tested, so the number of rolls
            // depends on the table's size, not on the event. Testing the conditions first would
            // change the sequence of random results.
            const bool chance = Util::Rand(row.Chance, 1.0f);
            if (chance && row.LiveCondition == condition && row.PlayCountMin() <= playCount &&
                (value.empty() || row.LiveConditionValue() == value)) {
                rows.push_back(&row);
            }
        }
    }
    return rows;
}

float LIVEREQUEST_INFO::GetDelay(const LiveRequestInfo& data) {
    return engine::Random::Range(data.DelayMin, data.DelayMax);
}

std::optional<std::string> LIVEREQUEST_INFO::Reward(const LiveRequestInfo& data) {
    const std::string item = data.RewardItemID();
    // The fields are filled by position: item and number, then minimum before maximum for
    // experience, mana and gold.
    return PayLiveReward({item, data.RewardItemNum(), data.RewardExpMin(), data.RewardExpMax(), data.RewardManaMin(), data.RewardManaMax(),
                          data.RewardGoldMin(), data.RewardGoldMax()});
}

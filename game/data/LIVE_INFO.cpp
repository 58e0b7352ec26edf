/*
 * Answers lookups on the live-event table by id, condition, exact value or numeric range, and
 * turns a chosen row into a delay or a paid donation. The lists hold pointers to the table's own
 * rows, not copies, so they depend on that table staying in place. When the table is not found,
 * the count is 0, a lookup by id gives null and the lists are empty. RewardDonation passes the
 * row's item and ranges to PayLiveReward, which pays the reward and words it.
 */
#include "data/LIVE_INFO.h"

#include "core/ExtensionCells.h"
#include "core/UtilRandom.h"
#include "data/DataManager.h"
#include "data/LiveReward.h"
#include "engine/base/Random.h"

LiveInfoTable* LIVE_INFO::Table() {
    return DataManager::Find<LiveInfoTable>();
}

int LIVE_INFO::Total() {
    const LiveInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const LiveInfo* LIVE_INFO::Get(std::string_view id) {
    const LiveInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

std::vector<const LiveInfo*> LIVE_INFO::Get(eLiveCondition condition, int playCount) {
    std::vector<const LiveInfo*> rows;
    if (const LiveInfoTable* table = Table()) {
        for (const LiveInfo& row : table->DataList()) {
            if (row.LiveCondition == condition && row.PlayCountMin() <= playCount) {
                rows.push_back(&row);
            }
        }
    }
    return rows;
}

std::vector<const LiveInfo*> LIVE_INFO::Get(eLiveCondition condition, std::string_view value, int playCount) {
    std::vector<const LiveInfo*> rows;
    if (const LiveInfoTable* table = Table()) {
        for (const LiveInfo& row : table->DataList()) {
            // Rolled ahead of the other tests so a call makes as many rolls as there are rows;
            // moving it behind them would change that number.
            const bool chance = Util::Rand(row.Chance, 1.0f);
            if (chance && row.LiveCondition == condition && row.LiveConditionValue() == value &&
                row.PlayCountMin() <= playCount) {
                rows.push_back(&row);
            }
        }
    }
    return rows;
}

std::vector<const LiveInfo*> LIVE_INFO::Get(eLiveCondition condition, float min, float max, int playCount) {
    std::vector<const LiveInfo*> rows;
    if (const LiveInfoTable* table = Table()) {
        for (const LiveInfo& row : table->DataList()) {
            if (row.LiveCondition != condition || row.PlayCountMin() > playCount) {
                continue;
            }
            const float value = Extension::ToSingle(row.LiveConditionValue());
            // The roll stands last behind short-circuiting tests, so a row outside the range uses
            // none.
            if (value >= min && value <= max && Util::Rand(row.Chance, 1.0f)) {
                rows.push_back(&row);
            }
        }
    }
    return rows;
}

float LIVE_INFO::GetDelay(const LiveInfo& data) {
    return engine::Random::Range(data.DelayMin, data.DelayMax);
}

std::optional<std::string> LIVE_INFO::RewardDonation(const LiveInfo& data) {
    // The negated test also refuses a NaN chance; the value is a switch here and is not rolled.
    if (!(data.DonationChance > 0.0f)) {
        return std::nullopt;
    }
    // LiveRewardRanges holds a view of the id, so this string must live until PayLiveReward
    // returns.
    const std::string item = data.DonationItemID();
    return PayLiveReward({item, data.DonationItemNum(), data.DonationExpMin(), data.DonationExpMax(), data.DonationManaMin(),
                          data.DonationManaMax(), data.DonationGoldMin(), data.DonationGoldMax()});
}

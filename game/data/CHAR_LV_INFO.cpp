/*
 * Looks up level rows, either exactly or capped at the table's highest level. sLast remembers that
 * level for one table generation, and Get refreshes it when DataManager reports another, so
 * callers have nothing to reset. The damage getters and HighestLevel take the capped path,
 * GetNeedExp looks up exactly, and GetTotalPoint walks the rows itself.
 */
#include "data/CHAR_LV_INFO.h"

#include <limits>
#include <optional>
#include <string>

#include "data/TableAccess.h"
#include "engine/base/Log.h"

namespace {

// The highest level of the table set that was registered when it was found. Only the
// level is kept, never the row, so a new table set can never be read through it.
struct LastLevel {
    unsigned generation = 0;
    // Stays empty when the scan finds no row, so an empty table is scanned again at the next
    // capped lookup.
    std::optional<int> level;
};

LastLevel sLast;

// Only the top is capped: in a table of levels 1 to 30, level 45 gives the row of 30, while level
// 0 has no row and is logged.
const CharLvInfo* Capped(int lv) {
    const CharLvInfo* row = CHAR_LV_INFO::Get(lv, true);
    if (row == nullptr) {
        engine::Log::Once(engine::LogLevel::Warning, "CHAR_LV_INFO.Capped",
                          "the character level table has no row for level " + std::to_string(lv));
    }
    return row;
}

}  // namespace

CharLvInfoTable* CHAR_LV_INFO::Table() {
    return DataManager::Find<CharLvInfoTable>();
}

int CHAR_LV_INFO::Total() {
    return table_access::Total<CharLvInfoTable>();
}

const CharLvInfo* CHAR_LV_INFO::Get(int lv, bool checkLast) {
    const CharLvInfoTable* table = Table();
    if (table == nullptr) {
        return nullptr;
    }
    if (checkLast) {
        if (sLast.generation != DataManager::Generation() || !sLast.level) {
            // Clearing the level together with the new generation keeps the old table's maximum
            // out of the scan below.
            sLast = {DataManager::Generation(), std::nullopt};
            // The last of a stable ascending order: of equal levels the later row.
            for (const CharLvInfo& row : table->DataList()) {
                if (!sLast.level || row.CharLv() >= *sLast.level) {
                    sLast.level = row.CharLv();
                }
            }
        }
        // With a highest level of 30, levels 30 and 45 both end here, and 29 goes on to the exact
        // lookup.
        if (sLast.level && lv >= *sLast.level) {
            return table->GetData(*sLast.level, false);
        }
    }
    return table->GetData(lv, false);
}

int CHAR_LV_INFO::HighestLevel() {
    // The largest int is at or above any level, so this takes the capped branch whenever the table
    // has a row.
    const CharLvInfo* last = Get(std::numeric_limits<int>::max(), true);
    return last != nullptr ? last->CharLv() : 0;
}

int CHAR_LV_INFO::GetGrenadeDamage(int lv) {
    const CharLvInfo* row = Capped(lv);
    return row ? row->GrenadeDamage() : 0;
}

int CHAR_LV_INFO::GetMissileDamage(int lv) {
    const CharLvInfo* row = Capped(lv);
    return row ? row->MissileDamage() : 0;
}

int CHAR_LV_INFO::GetBombingDamage(int lv) {
    const CharLvInfo* row = Capped(lv);
    return row ? row->BombingDamage() : 0;
}

int CHAR_LV_INFO::GetNeedExp(int curLevel, int curExp) {
    const CharLvInfo* row = Get(curLevel, false);
    // The result goes negative once curExp passes the requirement: 100 required and 130 held gives
    // -30.
    return row ? row->RequirementExp() - curExp : 0;
}

int CHAR_LV_INFO::GetTotalPoint(int targetLevel) {
    int total = 0;
    if (const CharLvInfoTable* table = Table()) {
        for (const CharLvInfo& row : table->DataList()) {
            const int lv = row.CharLv();
            // A target of 4 adds the points of levels 2, 3 and 4; a target of 1 or less gives 0.
            if (lv >= 2 && lv <= targetLevel) {
                total += row.LvPoint();
            }
        }
    }
    return total;
}

/*
 * Gives the profile code read access to the data tables by row, by whole list or by a search.
 * Results point into the tables instead of copying them, except for the id list of a collection. A
 * table that is not loaded behaves like an empty one: lists are empty, look-ups null and challenge
 * checks false.
 */
#include "profile/ProfileRows.h"

#include "data/DataManager.h"
#include "data/ITEM_INFO.h"

namespace ProfileRows {

namespace {

template <typename TTable>
const auto& RowsOf() {
    // Being static, the empty list outlives the call, so a reference to it can be returned when
    // there is no table.
    static const std::remove_cvref_t<decltype(std::declval<TTable>().DataList())> kNone;
    const TTable* table = DataManager::Find<TTable>();
    return table ? table->DataList() : kNone;
}

template <typename TTable, typename TKey>
const auto* RowOf(const TKey& key) {
    const TTable* table = DataManager::Find<TTable>();
    return table ? table->GetData(key, false) : nullptr;
}

}  // namespace

const CharInfo* Char(std::string_view charID) { return RowOf<CharInfoTable>(charID); }
const std::vector<CharInfo>& Chars() { return RowsOf<CharInfoTable>(); }

const ItemInfo* Item(std::string_view itemID) { return ITEM_INFO::Get(itemID); }
const std::vector<ItemInfo>& Items() { return RowsOf<ItemInfoTable>(); }

const std::vector<ShopInfo>& Shops() { return RowsOf<ShopInfoTable>(); }
const TraningInfo* Traning(std::string_view traningID) { return RowOf<TraningInfoTable>(traningID); }
const std::vector<TraningInfo>& Tranings() { return RowsOf<TraningInfoTable>(); }

// The key is the pair of course and level, so this scans the rows in order and returns the first
// that matches both.
const TraningStatInfo* TraningStat(std::string_view traningID, int lv) {
    for (const TraningStatInfo& row : RowsOf<TraningStatInfoTable>()) {
        if (row.Lv() == lv && row.TraningID() == traningID) return &row;
    }
    return nullptr;
}

const std::vector<CollectionInfo>& Collections() { return RowsOf<CollectionInfoTable>(); }

std::vector<std::string> CollectionItemIDs(const CollectionInfo& row) {
    std::vector<std::string> ids;
    for (std::string id : {row.CollectionItem1ID(), row.CollectionItem2ID(), row.CollectionItem3ID(),
                           row.CollectionItem4ID(), row.CollectionItem5ID()}) {
        // Unused slots are dropped and the order is kept: "a", "", "b", "", "" gives "a", "b".
        if (!id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

const std::vector<ChallengeInfo>& Challenges() { return RowsOf<ChallengeInfoTable>(); }

bool ConfirmChallenge(eMissionType type, std::string_view value) {
    for (const ChallengeInfo& row : Challenges()) {
        // Counts only rows meant for all characters; the overload with a charID covers rows bound
        // to one.
        if (row.ChallengeType == eChallengeType::ALL && row.MissionType == type && row.MissionValue() == value) {
            return true;
        }
    }
    return false;
}

bool ConfirmChallenge(std::string_view charID, eMissionType type, std::string_view value) {
    for (const ChallengeInfo& row : Challenges()) {
        // The challenge type doubles as a character id, compared as decimal text: a type with the
        // value 7 matches "7" but not "07".
        if (std::to_string(static_cast<int>(row.ChallengeType)) == charID && row.MissionType == type &&
            row.MissionValue() == value) {
            return true;
        }
    }
    return false;
}

}  // namespace ProfileRows

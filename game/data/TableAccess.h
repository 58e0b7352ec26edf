#pragma once
// What every table facade shares: the registered table fetched on each use, its row
// count, the row of a key, and walks over the rows in file order. A facade stays a thin
// list of the lookups its table offers; with no registry or no table every lookup gives
// nothing (0 rows, null, an empty list).

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/DataManager.h"

namespace table_access {

template <typename TTable>
using RowOf = typename std::remove_cvref_t<decltype(std::declval<const TTable&>().DataList())>::value_type;

template <typename TTable>
int Total() {
    const TTable* table = DataManager::Find<TTable>();
    return table ? table->Total() : 0;
}

template <typename TTable>
const RowOf<TTable>* Get(typename TTable::KeyArg key) {
    const TTable* table = DataManager::Find<TTable>();
    return table ? table->GetData(key, false) : nullptr;
}

// A text cell as the tables mean it: an empty cell is no text.
inline std::optional<std::string> Cell(std::string text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

// The first row, in file order, that `match` accepts; null when none does.
template <typename TTable, typename Match>
const RowOf<TTable>* First(Match&& match) {
    if (const TTable* table = DataManager::Find<TTable>()) {
        for (const auto& row : table->DataList()) {
            if (match(row)) {
                return &row;
            }
        }
    }
    return nullptr;
}

// Every row that `match` accepts, in file order, in a new list.
template <typename TTable, typename Match>
std::vector<const RowOf<TTable>*> Where(Match&& match) {
    std::vector<const RowOf<TTable>*> rows;
    if (const TTable* table = DataManager::Find<TTable>()) {
        for (const auto& row : table->DataList()) {
            if (match(row)) {
                rows.push_back(&row);
            }
        }
    }
    return rows;
}

}  // namespace table_access

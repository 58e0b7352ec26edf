#pragma once
// The packed sources of the cross-table checks, read by record and column name: the rows
// the game keeps and, built on first need, the set of values of any column.

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "TablePacker.h"
#include "data/TableSchema.h"

namespace tablepack {

class Tables {
public:
    explicit Tables(const std::vector<PackedTable>& tables) {
        for (const PackedTable& table : tables) {
            byRecord_[table.Record] = &table;
        }
    }

    const PackedTable* Find(std::string_view record) const {
        const auto it = byRecord_.find(std::string(record));
        return it == byRecord_.end() ? nullptr : it->second;
    }

    // The index of a column of a record, or -1.
    static int ColumnIndex(std::string_view record, std::string_view column) {
        const DataTableSchema* schema = FindDataTableSchema(record);
        if (schema == nullptr) {
            return -1;
        }
        for (std::size_t i = 0; i < schema->Columns.size(); ++i) {
            if (schema->Columns[i].Name == column) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The values of one column over the kept rows of a record, built on first need.
    const std::unordered_set<std::string>& Values(std::string_view record, std::string_view column) const {
        const std::string id = std::string(record) + "." + std::string(column);
        auto [it, added] = values_.try_emplace(id);
        if (added) {
            const PackedTable* table = Find(record);
            const int c = ColumnIndex(record, column);
            if (table != nullptr && c >= 0) {
                for (const SourceRow& row : table->KeptRows) {
                    it->second.insert(row.Cells[static_cast<std::size_t>(c)]);
                }
            }
        }
        return it->second;
    }

private:
    std::map<std::string, const PackedTable*> byRecord_;
    mutable std::map<std::string, std::unordered_set<std::string>> values_;
};

}  // namespace tablepack

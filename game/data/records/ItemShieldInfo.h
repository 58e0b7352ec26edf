#pragma once
// The damage reduction of a shield item; the registry never builds its table.

#include <string>

#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class ItemShieldInfo {
public:
    std::string ItemId;
    int Reduce = 0;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&ItemShieldInfo::ItemId>("ItemId"),
            Column<&ItemShieldInfo::Reduce>("Reduce"),
        };
    }
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, ItemShieldInfo>;

class ItemShieldInfoTable : public DataParser<std::string, ItemShieldInfo> {
public:
    ItemShieldInfoTable();
};

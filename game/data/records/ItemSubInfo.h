#pragma once
// The skeleton slot of an item.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsLook.h"

// One member per column, in column order; masked columns are read through their getters.
class ItemSubInfo {
public:
    std::string ItemID() const { return mItemID.Get(); }
    eSlotType SlotType{};

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&ItemSubInfo::mItemID>("ItemID"),
            Column<&ItemSubInfo::SlotType>("SlotType"),
        };
    }

private:
    Masked<std::string> mItemID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, ItemSubInfo>;

class ItemSubInfoTable : public DataParser<std::string, ItemSubInfo> {
public:
    ItemSubInfoTable();
};

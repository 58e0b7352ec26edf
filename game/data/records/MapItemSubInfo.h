#pragma once
// The effect of a damaging or slowing ground item.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class MapItemSubInfo {
public:
    std::string ItemId() const { return mItemId.Get(); }
    float Tick = 0.0f;
    int Damage() const { return mDamage.Get(); }
    float SlowRate = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&MapItemSubInfo::mItemId>("ItemId"),
            Column<&MapItemSubInfo::Tick>("Tick"),
            Column<&MapItemSubInfo::mDamage>("Damage"),
            Column<&MapItemSubInfo::SlowRate>("SlowRate"),
        };
    }

private:
    Masked<std::string> mItemId;
    Masked<int> mDamage;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, MapItemSubInfo>;

class MapItemSubInfoTable : public DataParser<std::string, MapItemSubInfo> {
public:
    MapItemSubInfoTable();
};

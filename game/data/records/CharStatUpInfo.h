#pragma once
// One level of an in-run stat upgrade.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class CharStatUpInfo {
public:
    int Index = 0;
    eOptionType StatupType{};
    int Lv() const { return mLv.Get(); }
    int Cost() const { return mCost.Get(); }
    float LvPoint = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&CharStatUpInfo::Index>("Index"),
            Column<&CharStatUpInfo::StatupType>("StatupType"),
            Column<&CharStatUpInfo::mLv>("Lv"),
            Column<&CharStatUpInfo::mCost>("Cost"),
            Column<&CharStatUpInfo::LvPoint>("LvPoint"),
        };
    }

private:
    Masked<int> mLv;
    Masked<int> mCost;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, CharStatUpInfo>;

class CharStatUpInfoTable : public DataParser<int, CharStatUpInfo> {
public:
    CharStatUpInfoTable();
};

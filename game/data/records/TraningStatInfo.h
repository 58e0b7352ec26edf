#pragma once
// One level of a training course.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class TraningStatInfo {
public:
    int Index = 0;
    std::string TraningID() const { return mTraningID.Get(); }
    int Lv() const { return mLv.Get(); }
    int Cost() const { return mCost.Get(); }
    float LvPoint = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&TraningStatInfo::Index>("Index"),
            Column<&TraningStatInfo::mTraningID>("TraningID"),
            Column<&TraningStatInfo::mLv>("Lv"),
            Column<&TraningStatInfo::mCost>("Cost"),
            Column<&TraningStatInfo::LvPoint>("LvPoint"),
        };
    }

private:
    Masked<std::string> mTraningID;
    Masked<int> mLv;
    Masked<int> mCost;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, TraningStatInfo>;

class TraningStatInfoTable : public DataParser<int, TraningStatInfo> {
public:
    TraningStatInfoTable();
};

#pragma once
// Accessory levels.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class AccLevelInfo {
public:
    int Level() const { return mLevel.Get(); }
    int Stock() const { return mStock.Get(); }
    int Optic() const { return mOptic.Get(); }
    int Grip() const { return mGrip.Get(); }
    int Muzzle() const { return mMuzzle.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&AccLevelInfo::mLevel>("Level"),
            Column<&AccLevelInfo::mStock>("Stock"),
            Column<&AccLevelInfo::mOptic>("Optic"),
            Column<&AccLevelInfo::mGrip>("Grip"),
            Column<&AccLevelInfo::mMuzzle>("Muzzle"),
        };
    }

private:
    Masked<int> mLevel;
    Masked<int> mStock;
    Masked<int> mOptic;
    Masked<int> mGrip;
    Masked<int> mMuzzle;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, AccLevelInfo>;

class AccLevelInfoTable : public DataParser<int, AccLevelInfo> {
public:
    AccLevelInfoTable();
};

#pragma once
// One entry of a chest.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class GachaInfo {
public:
    int Index = 0;
    std::string GachaID() const { return mGachaID.Get(); }
    std::string GachaName() const { return mGachaName.Get(); }
    std::string ItemID() const { return mItemID.Get(); }
    float ItemProbability = 0.0f;
    int ItemNum() const { return mItemNum.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&GachaInfo::Index>("Index"),
            Column<&GachaInfo::mGachaID>("GachaID"),
            Column<&GachaInfo::mGachaName>("GachaName"),
            Column<&GachaInfo::mItemID>("ItemID"),
            Column<&GachaInfo::ItemProbability>("ItemProbability"),
            Column<&GachaInfo::mItemNum>("ItemNum"),
        };
    }

private:
    Masked<std::string> mGachaID;
    Masked<std::string> mGachaName;
    Masked<std::string> mItemID;
    Masked<int> mItemNum;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, GachaInfo>;

class GachaInfoTable : public DataParser<int, GachaInfo> {
public:
    GachaInfoTable();
};

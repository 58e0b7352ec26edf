#pragma once
// One named game constant.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class CommonInfo {
public:
    std::string CommonID() const { return mCommonID.Get(); }
    float Value = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&CommonInfo::mCommonID>("CommonID"),
            Column<&CommonInfo::Value>("Value"),
        };
    }

private:
    Masked<std::string> mCommonID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, CommonInfo>;

class CommonInfoTable : public DataParser<std::string, CommonInfo> {
public:
    CommonInfoTable();
};

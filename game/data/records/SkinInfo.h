#pragma once
// The helmet of a skin.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class SkinInfo {
public:
    std::string SkinResource() const { return mSkinResource.Get(); }
    std::string Helmet() const { return mHelmet.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&SkinInfo::mSkinResource>("SkinResource"),
            Column<&SkinInfo::mHelmet>("Helmet"),
        };
    }

private:
    Masked<std::string> mSkinResource;
    Masked<std::string> mHelmet;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, SkinInfo>;

class SkinInfoTable : public DataParser<std::string, SkinInfo> {
public:
    SkinInfoTable();
};

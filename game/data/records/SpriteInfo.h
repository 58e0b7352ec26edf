#pragma once
// The atlas of one sprite.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class SpriteInfo {
public:
    std::string Id() const { return mId.Get(); }
    std::string Atlas() const { return mAtlas.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&SpriteInfo::mId>("Id"),
            Column<&SpriteInfo::mAtlas>("Atlas"),
        };
    }

private:
    Masked<std::string> mId;
    Masked<std::string> mAtlas;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, SpriteInfo>;

class SpriteInfoTable : public DataParser<std::string, SpriteInfo> {
public:
    SpriteInfoTable();
};

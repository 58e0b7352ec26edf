#pragma once
// One tile preset.

#include <string>
#include <vector>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class MapPresetInfo {
public:
    std::string Id() const { return mId.Get(); }
    std::string Key() const { return mKey.Get(); }
    std::string SC() const { return mSC.Get(); }
    std::vector<std::string> Tiles;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&MapPresetInfo::mId>("Id"),
            Column<&MapPresetInfo::mKey>("Key"),
            Column<&MapPresetInfo::mSC>("SC"),
            Column<&MapPresetInfo::Tiles>("Tiles"),
        };
    }

private:
    Masked<std::string> mId;
    Masked<std::string> mKey;
    Masked<std::string> mSC;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, MapPresetInfo>;

class MapPresetInfoTable : public DataParser<std::string, MapPresetInfo> {
public:
    MapPresetInfoTable();
};

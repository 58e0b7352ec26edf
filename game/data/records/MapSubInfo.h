#pragma once
// Optional extras of one map.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "engine/base/Vector2.h"

// One member per column, in column order; masked columns are read through their getters.
class MapSubInfo {
public:
    std::string MapId() const { return mMapId.Get(); }
    engine::Vector2 Center;
    bool DisableTopFrame = false;
    std::string Prefab() const { return mPrefab.Get(); }
    float AddMaxY = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&MapSubInfo::mMapId>("MapId"),
            Column<&MapSubInfo::Center>("Center"),
            Column<&MapSubInfo::DisableTopFrame>("DisableTopFrame"),
            Column<&MapSubInfo::mPrefab>("Prefab"),
            Column<&MapSubInfo::AddMaxY>("AddMaxY"),
        };
    }

private:
    Masked<std::string> mMapId;
    Masked<std::string> mPrefab;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, MapSubInfo>;

class MapSubInfoTable : public DataParser<std::string, MapSubInfo> {
public:
    MapSubInfoTable();
};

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

private:
    friend class MapSubInfoTable;

    Masked<std::string> mMapId;
    Masked<std::string> mPrefab;
};

class MapSubInfoTable : public DataParser<std::string, MapSubInfo> {
public:
    MapSubInfoTable();

protected:
    void Parse() override;
};

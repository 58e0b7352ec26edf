#pragma once
// One map.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class MapInfo {
public:
    int Index = 0;
    std::string MapId() const { return mMapId.Get(); }
    std::string MapPresetKey() const { return mMapPresetKey.Get(); }
    int W() const { return mW.Get(); }
    int H() const { return mH.Get(); }

private:
    friend class MapInfoTable;

    Masked<std::string> mMapId;
    Masked<std::string> mMapPresetKey;
    Masked<int> mW;
    Masked<int> mH;
};

class MapInfoTable : public DataParser<int, MapInfo> {
public:
    MapInfoTable();

protected:
    void Parse() override;
};

#pragma once
// The look of one map style.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsMap.h"
#include "engine/base/Color.h"

// One member per column, in column order; masked columns are read through their getters.
class MapKeyInfo {
public:
    std::string MapPresetKey() const { return mMapPresetKey.Get(); }
    std::string Frame() const { return mFrame.Get(); }
    float FrameW = 0.0f;
    eWeatherType Weather{};
    bool Night = false;
    bool Slide = false;
    engine::Color VignetteColor;

private:
    friend class MapKeyInfoTable;

    Masked<std::string> mMapPresetKey;
    Masked<std::string> mFrame;
};

class MapKeyInfoTable : public DataParser<std::string, MapKeyInfo> {
public:
    MapKeyInfoTable();

protected:
    void Parse() override;
};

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

private:
    friend class MapPresetInfoTable;

    Masked<std::string> mId;
    Masked<std::string> mKey;
    Masked<std::string> mSC;
};

class MapPresetInfoTable : public DataParser<std::string, MapPresetInfo> {
public:
    MapPresetInfoTable();

protected:
    void Parse() override;
};

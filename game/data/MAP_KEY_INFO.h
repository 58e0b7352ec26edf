#pragma once
// Reads the map styles: frame, weather, night, sliding and vignette of each style.

#include <optional>
#include <string>
#include <string_view>

#include "data/records/MapKeyInfo.h"

class MAP_KEY_INFO {
public:
    static MapKeyInfoTable* Table();
    static int Total();
    static const MapKeyInfo* Get(std::string_view key);
    // The style's frame sprite; absent without a row.
    static std::optional<std::string> GetFrame(std::string_view key);
};

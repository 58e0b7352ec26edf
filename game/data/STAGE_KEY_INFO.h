#pragma once
// Reads the stage settings: name, map, camera, start point and music of each stage.

#include <optional>
#include <string>
#include <string_view>

#include "data/records/StageKeyInfo.h"

class STAGE_KEY_INFO {
public:
    static StageKeyInfoTable* Table();
    static int Total();
    static const StageKeyInfo* Get(std::string_view id);
    static bool Valid(std::string_view id);
    // The map id of the stage; absent when the stage has no row.
    static std::optional<std::string> GetMapID(std::string_view id);
};

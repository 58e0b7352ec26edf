#pragma once
// Reads the skeleton rows: the skeleton data, its placement and its aim and gun bones.

#include <string_view>

#include "data/records/SpineInfo.h"

class SPINE_INFO {
public:
    static SpineInfoTable* Table();
    static int Total();
    static const SpineInfo* Get(std::string_view id);
};

#pragma once
// Reads the lobby training courses.

#include <string_view>

#include "data/records/TraningInfo.h"

class TRANING_INFO {
public:
    static TraningInfoTable* Table();
    static int Total();
    static const TraningInfo* Get(std::string_view id);
};

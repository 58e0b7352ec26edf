#pragma once
// Reads the names and icons of the stat options.

#include <optional>
#include <string>

#include "data/records/AbilityInfo.h"

class ABILITY_INFO {
public:
    static AbilityInfoTable* Table();
    static int Total();
    static const AbilityInfo* Get(eOptionType type);
    // The localised name of the option; absent without a row.
    static std::optional<std::string> GetName(eOptionType type);
    // The option's icon sprite; absent without a row.
    static std::optional<std::string> GetIcon(eOptionType type);
};

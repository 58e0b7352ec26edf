#pragma once
// Reads the skins: the helmet attachment each skin puts on the head skeleton.

#include <optional>
#include <string>
#include <string_view>

#include "data/records/SkinInfo.h"

class SKIN_INFO {
public:
    static SkinInfoTable* Table();
    static int Total();
    static const SkinInfo* Get(std::string_view resource);
    // The skin's helmet attachment; absent for a skin without a row, which changes no helmet.
    static std::optional<std::string> GetHelmet(std::string_view resource);
};

#pragma once
// One stat line of an item comparison: the value of the item looked at (Owner) against
// the item compared with (Target).

#include <optional>

#include "data/EnumsChar.h"

class OptionCompareData {
public:
    eOptionType OptionType = eOptionType::None;
    float Owner = 0.0f;
    float Target = 0.0f;

    // Absent for the type None or when both values are 0.
    static std::optional<OptionCompareData> Create(eOptionType optionType, float owner, float target) {
        if (optionType == eOptionType::None || (owner == 0.0f && target == 0.0f)) return std::nullopt;
        return OptionCompareData{optionType, owner, target};
    }

    float Value() const { return Owner - Target; }
    bool IsNew() const { return Target == 0.0f; }
};

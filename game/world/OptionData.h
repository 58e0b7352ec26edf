#pragma once
// One stat option: a stat type and its value. Items, buffs, skills, jobs, weapon mastery
// and collections all hand their bonuses out as lists of these.

#include <optional>

#include "data/EnumsChar.h"

class OptionData {
public:
    OptionData() = default;
    OptionData(eOptionType optionType, float value) : OptionType(optionType), Value(value) {}

    // None for the type None or a value not above 0 (NaN included): such a slot gives
    // nothing, so an empty table cell (read as Damage 0) adds no option.
    static std::optional<OptionData> Create(eOptionType optionType, float value);

    eOptionType OptionType = eOptionType::None;
    float Value = 0.0f;
};

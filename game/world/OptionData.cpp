/*
 * Builds an option only from a real type and a positive value.
 */
#include "world/OptionData.h"

std::optional<OptionData> OptionData::Create(eOptionType optionType, float value) {
    if (optionType == eOptionType::None || !(value > 0.0f)) {
        return std::nullopt;
    }
    return OptionData(optionType, value);
}

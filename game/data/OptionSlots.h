#pragma once
// The option slots of a row (type and value pairs, slot 1 first) as the accessors sum
// them: every slot whose type matches adds its value, so a type written in two slots
// counts twice.

#include <initializer_list>
#include <utility>

#include "data/EnumsChar.h"

using OptionSlot = std::pair<eOptionType, float>;

inline float SumOptionSlots(std::initializer_list<OptionSlot> slots, eOptionType optionType) {
    float sum = 0.0f;
    for (const auto& [type, value] : slots) {
        if (type == optionType) {
            sum += value;
        }
    }
    return sum;
}

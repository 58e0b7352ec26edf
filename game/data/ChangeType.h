#pragma once
// A float value converted the way the platform's invariant change of type does: to an
// integer by the nearest value with halves to even (2.5 gives 2), to text in the general
// format (1001 gives "1001"), to bool by "not zero"; an integer conversion that does not
// fit (out of range, infinite, NaN) gives the default of T. The table accessors whose
// GetValue<T> hands out a float column or an option sum all convert through this.

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/base/Format.h"

template <typename T>
T ChangeType(float value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return engine::FormatValue(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value != 0.0f;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else {
        static_assert(std::is_integral_v<T>, "GetValue converts to numbers, bool and text");
        const double rounded = std::nearbyint(static_cast<double>(value));
        if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
            rounded > static_cast<double>(std::numeric_limits<T>::max())) {
            return T{};
        }
        return static_cast<T>(rounded);
    }
}

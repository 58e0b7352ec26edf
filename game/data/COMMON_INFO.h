#pragma once
// Reads the named game constants. GetValue<T> converts the stored float the way the
// platform's invariant change of type does: to an integer by the nearest value with
// halves to even (2.5 gives 2), to text in the general format (1001 gives "1001"); a
// missing row or a value that does not convert gives the default of T.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/records/CommonInfo.h"

class COMMON_INFO {
public:
    static CommonInfoTable* Table();
    static int Total();
    static const CommonInfo* Get(std::string_view id);

    template <typename T>
    static T GetValue(std::string_view id) {
        const CommonInfo* row = Get(id);
        if (row == nullptr) {
            return T{};
        }
        return Convert<T>(row->Value);
    }

private:
    template <typename T>
    static T Convert(float value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return ToText(value);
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
    static std::string ToText(float value);
};

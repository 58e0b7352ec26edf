#pragma once
// Array, list and dictionary helpers, generic value choices and deep copies.
// "The type's default" is T{}: null for pointers, 0 for numbers and enumerations, false,
// all-zero vectors and records.

#include <concepts>
#include <cstddef>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/eGenderType.h"
#include "engine/base/Log.h"

namespace Util {

// arrays
// The element at index when 0 <= index < size, else the type's default.
template <std::ranges::random_access_range Array>
std::ranges::range_value_t<Array> GetAt(const Array& array, int index) {
    if (index < 0 || index >= static_cast<int>(std::ranges::size(array))) return {};
    return std::ranges::begin(array)[index];
}
// As GetAt, and the type's default for a missing array.
template <std::ranges::random_access_range Array>
std::ranges::range_value_t<Array> ConfirmArray(const Array* array, int index) {
    if (!array) return {};
    return GetAt(*array, index);
}
// Grows the array by one element, value last.
template <class T, class V>
void AddArray(std::vector<T>& array, V&& value) {
    array.push_back(std::forward<V>(value));
}

// generic values
// male for Male, female for Female, the type's default for any other value.
template <class T>
T GetGenderValue(eGenderType type, const T& male, const T& female) {
    if (type == eGenderType::Male) return male;
    if (type == eGenderType::Female) return female;
    return T{};
}
// A deep copy. Records are value types (no owning raw pointers), so copying them copies
// everything they hold.
template <std::copy_constructible T>
T DeepClone(const T& source) {
    return T(source);
}

// dictionaries
// The entries (key and value) of a loosely typed dictionary in its own order, walked lazily.
inline auto CastDict(const nlohmann::json& dict) { return dict.items(); }
// A typed dictionary from a loosely typed one (a JSON object, such as a server function's
// result): each value must already be of TValue's kind (a JSON integer in range for an
// integer type, any number for a floating type, a boolean, a text; any JSON for
// nlohmann::json). A null value fits only a std::optional TValue. Any value of another
// kind, or a JSON that is no object, gives no dictionary (logged once).
template <class TKey, class TValue>
std::optional<std::unordered_map<TKey, TValue>> ConvertDic(const nlohmann::json& dict);

}  // namespace Util

namespace Extension {

// lists
template <class List>
void Swap(List& list, int index1, int index2) {
    using std::swap;
    swap(list[static_cast<std::size_t>(index1)], list[static_cast<std::size_t>(index2)]);
}
// Stores val into target and returns target's previous value.
template <class T>
T Swap(T val, T& target) {
    T previous = std::move(target);
    target = std::move(val);
    return previous;
}
// True at the first position (over the first list's size) whose elements differ, or at
// which the second list has no element; false when the lists agree there.
template <class ListA, class ListB>
bool CheckDifferent(const ListA& first, const ListB& second) {
    const std::size_t n = std::size(first);
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= std::size(second)) return true;
        if (!(first[i] == second[i])) return true;
    }
    return false;
}

// toggle groups: the elements are pointers to toggles (null ones are skipped)
// The first toggle that is on; null when none is.
template <class Toggles>
auto Selected(const Toggles& toggles) -> std::ranges::range_value_t<Toggles> {
    for (const auto& toggle : toggles)
        if (toggle && toggle->isOn()) return toggle;
    return {};
}
// The index of the first toggle that is on; 0 (not -1) when none is.
template <class Toggles>
int SelectedIndex(const Toggles& toggles) {
    int i = 0;
    for (const auto& toggle : toggles) {
        if (toggle && toggle->isOn()) return i;
        ++i;
    }
    return 0;
}

// dictionaries
// Upsert: replaces the value of a present key, adds the pair otherwise.
template <class Map, class K, class V>
void Set(Map& dict, K&& key, V&& value) {
    dict.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
}

}  // namespace Extension

// ---- templates ----

namespace Util {
namespace collections_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class TValue>
bool CastValue(const nlohmann::json& value, TValue& out) {
    if constexpr (std::is_same_v<TValue, nlohmann::json>) {
        out = value;
        return true;
    } else if constexpr (IsOptional<TValue>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        typename TValue::value_type inner{};
        if (!CastValue(value, inner)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (std::is_same_v<TValue, bool>) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<TValue>) {
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (!std::in_range<TValue>(v)) return false;
            out = static_cast<TValue>(v);
            return true;
        }
        if (!value.is_number_integer()) return false;
        const auto v = value.get<std::int64_t>();
        if (!std::in_range<TValue>(v)) return false;
        out = static_cast<TValue>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<TValue>) {
        if (!value.is_number()) return false;
        out = value.get<TValue>();
        return true;
    } else if constexpr (std::is_same_v<TValue, std::string>) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    } else {
        static_assert(sizeof(TValue) == 0, "ConvertDic: unsupported value type");
    }
}

}  // namespace collections_detail

template <class TKey, class TValue>
std::optional<std::unordered_map<TKey, TValue>> ConvertDic(const nlohmann::json& dict) {
    static_assert(std::is_same_v<TKey, std::string>, "a JSON object's keys are texts");
    if (!dict.is_object()) {
        engine::Log::Once(engine::LogLevel::Warning, "Util::ConvertDic.object",
                          std::string("Util::ConvertDic: not a dictionary but ") + dict.type_name());
        return std::nullopt;
    }
    std::unordered_map<TKey, TValue> result;
    result.reserve(dict.size());
    for (const auto& [key, value] : dict.items()) {
        TValue typed{};
        if (!collections_detail::CastValue(value, typed)) {
            engine::Log::Once(engine::LogLevel::Warning, "Util::ConvertDic.value." + key,
                              "Util::ConvertDic: value of \"" + key + "\" is a " + value.type_name() +
                                  ", not of the expected kind");
            return std::nullopt;
        }
        result.emplace(key, std::move(typed));
    }
    return result;
}

}  // namespace Util

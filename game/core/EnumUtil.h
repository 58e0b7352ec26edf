#pragma once
// Name and value tables for the game's enumerations.
//
// Declare an enumeration at namespace scope with ONAIR_ENUM; it defines a scoped
// enumeration over int and keeps the member names beside it:
//
//     ONAIR_ENUM(eItemType, None = -1, Equipment = 0, Consumable, Weapon = 2)
//
//     EnumName(eItemType::Weapon)                -> "Weapon"
//     EnumToString(static_cast<eItemType>(7))    -> "7"   (no member: the number)
//     EnumFromName<eItemType>("Consumable")      -> eItemType::Consumable (exact, case-sensitive)
//     EnumEntries<eItemType>()                   -> {name, value} in declaration order
//     EnumIsDefined(eItemType::None)             -> true
//     Util::GetEnumArray<eItemType>()            -> Equipment, Consumable, Weapon, None
//     Util::EnumParse<eItemType>(" Weapon ", v)  -> true, v == Weapon ("2" and "A, B" too)
//
// A member's value is written as an integer literal (decimal or 0x hex, optionally with a
// sign) or left out, in which case it is the previous value plus one, as the language does.
// Any other initialiser (an expression, another member's name, a suffix) stops compilation
// in the table build, so the table can never disagree with the compiler's values.
// The tables are built at compile time. Name look-ups binary-search a copy sorted by name;
// value look-ups index directly when the values are 0..N-1 in order, else binary-search.
// Members that share a value are all listed; the first declared one names the value.

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Utf.h"

#define ONAIR_ENUM(Name, ...)                                                        \
    enum class Name : int { __VA_ARGS__ };                                           \
    [[maybe_unused]] constexpr std::string_view OnAirEnumText(Name*) { return #__VA_ARGS__; }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* tag) {
    { OnAirEnumText(tag) } -> std::same_as<std::string_view>;
};

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

namespace enum_detail {

// Trims the member list's source text while the table is built at compile time. Run-time
// text (EnumParse) is trimmed by engine::Utf::Trim, which knows the platform's white space
// but cannot run in a constant expression; source text holds only these ASCII blanks.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Calls `visit(part)` for each non-empty comma-separated part (a trailing comma is allowed).
template <class Visit>
constexpr void ForEachMember(std::string_view text, Visit visit) {
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = Trim(text.substr(0, comma));
        if (!part.empty()) visit(part);
        if (comma == std::string_view::npos) return;
        text.remove_prefix(comma + 1);
    }
}

constexpr std::size_t CountMembers(std::string_view text) {
    std::size_t n = 0;
    ForEachMember(text, [&n](std::string_view) { ++n; });
    return n;
}

constexpr long long ParseLiteral(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s = Trim(s.substr(1));
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty()) throw "enumeration value is not an integer literal";
    long long v = 0;
    for (char c : s) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) throw "enumeration value is not an integer literal";
        v = v * base + d;
        if (v > 0x80000000LL) throw "enumeration value out of int range";
    }
    return negative ? -v : v;
}

template <class E, std::size_t N>
struct Table {
    std::array<EnumEntry<E>, N> declared{};
    std::array<EnumEntry<E>, N> byName{};
    std::array<EnumEntry<E>, N> byValue{};  // ascending as unsigned: negative values last
    bool dense = true;                      // declared[i].value == i for every i
};

constexpr std::uint32_t Unsigned(int v) { return static_cast<std::uint32_t>(v); }

// Stable insertion sort: the standard stable sort is not usable in constant evaluation.
template <class T, std::size_t N, class Less>
constexpr void StableSort(std::array<T, N>& a, Less less) {
    for (std::size_t i = 1; i < N; ++i) {
        T item = a[i];
        std::size_t j = i;
        for (; j > 0 && less(item, a[j - 1]); --j) a[j] = a[j - 1];
        a[j] = item;
    }
}

template <class E, std::size_t N>
constexpr Table<E, N> Build(std::string_view text) {
    Table<E, N> t;
    std::size_t i = 0;
    long long next = 0;
    ForEachMember(text, [&](std::string_view part) {
        const std::size_t eq = part.find('=');
        const std::string_view name = Trim(part.substr(0, eq));
        long long v = next;
        if (eq != std::string_view::npos) v = ParseLiteral(Trim(part.substr(eq + 1)));
        if (v < -0x80000000LL || v > 0x7FFFFFFFLL) throw "enumeration value out of int range";
        t.declared[i] = {name, static_cast<E>(static_cast<int>(v))};
        if (v != static_cast<long long>(i)) t.dense = false;
        next = v + 1;
        ++i;
    });
    t.byName = t.declared;
    StableSort(t.byName, [](const auto& a, const auto& b) { return a.name < b.name; });
    t.byValue = t.declared;
    StableSort(t.byValue, [](const auto& a, const auto& b) {
        return Unsigned(static_cast<int>(a.value)) < Unsigned(static_cast<int>(b.value));
    });
    return t;
}

template <NamedEnum E>
inline constexpr std::string_view kText = OnAirEnumText(static_cast<E*>(nullptr));

template <NamedEnum E>
inline constexpr auto kTable = Build<E, CountMembers(kText<E>)>(kText<E>);

template <NamedEnum E>
constexpr const EnumEntry<E>* FindValue(E value) {
    const auto& t = kTable<E>;
    const int v = static_cast<int>(value);
    if (t.dense) {
        if (v >= 0 && static_cast<std::size_t>(v) < t.declared.size()) return &t.declared[v];
        return nullptr;
    }
    const auto it = std::lower_bound(t.byValue.begin(), t.byValue.end(), Unsigned(v),
                                     [](const EnumEntry<E>& e, std::uint32_t key) {
                                         return Unsigned(static_cast<int>(e.value)) < key;
                                     });
    if (it == t.byValue.end() || it->value != value) return nullptr;
    // Equal values are sorted stably, so `it` is the first declared member of the value.
    return &*it;
}

}  // namespace enum_detail

template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return enum_detail::kTable<E>.declared;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return enum_detail::kTable<E>.declared.size();
}

template <NamedEnum E>
constexpr bool EnumIsDefined(E value) {
    return enum_detail::FindValue(value) != nullptr;
}

// The name of the first member declared with this value; empty when no member has it.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto* e = enum_detail::FindValue(value);
    return e ? e->name : std::string_view{};
}

// The member's name, or the decimal value when no member has it.
template <NamedEnum E>
std::string EnumToString(E value) {
    const std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

// Exact, case-sensitive member name; no trimming, no numbers.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& sorted = enum_detail::kTable<E>.byName;
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                                     [](const EnumEntry<E>& e, std::string_view key) { return e.name < key; });
    if (it == sorted.end() || it->name != name) return std::nullopt;
    return it->value;
}

namespace Util {

// Every declared value in ascending order, negative values after the others (the order of
// their unsigned bit patterns); members sharing a value each appear.
template <NamedEnum E>
std::vector<E> GetEnumArray() {
    std::vector<E> values;
    values.reserve(EnumCount<E>());
    for (const auto& e : enum_detail::kTable<E>.byValue) values.push_back(e.value);
    return values;
}

// Reads a member name, a comma-separated list of member names (their values or-ed
// together), or an integer (any int, member or not). White space around the text and
// around each name is ignored; names are exact and case-sensitive. On failure `out` is the
// value 0 and the result false; never fails otherwise.
template <NamedEnum E>
bool EnumParse(std::string_view text, E& out) {
    out = static_cast<E>(0);
    text = engine::Utf::Trim(text);
    if (text.empty()) return false;
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        std::string_view digits = text;
        if (first == '+') digits.remove_prefix(1);
        int v = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (ec == std::errc::result_out_of_range) return false;
        if (ec == std::errc() && end == digits.data() + digits.size() &&
            !(first == '+' && !digits.empty() && digits.front() == '-')) {
            out = static_cast<E>(v);
            return true;
        }
        // Not a plain integer: it can only still be names, which never start like this.
        return false;
    }
    int combined = 0;
    bool ok = true;
    std::size_t parts = 0;
    while (ok) {
        const std::size_t comma = text.find(',');
        const auto member = EnumFromName<E>(engine::Utf::Trim(text.substr(0, comma)));
        if (!member) ok = false;
        else combined |= static_cast<int>(*member);
        ++parts;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (!ok || parts == 0) return false;
    out = static_cast<E>(combined);
    return true;
}

}  // namespace Util

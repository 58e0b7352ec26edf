#pragma once
// TypeName<T>(): the unqualified class name of T as written in the source ("DataManager",
// "UIWindowShop"), the name under which the game registers a class's templates and windows.
// Namespaces are dropped; template arguments are kept as the compiler spells them.

#include <string_view>

namespace engine {

namespace detail {

constexpr std::string_view UnqualifiedName(std::string_view full) {
    std::size_t depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>' && depth > 0) --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

template <class T>
constexpr std::string_view RawTypeName() {
    // GCC and Clang spell the deduced argument as "[with T = Name; ...]" or "[T = Name]".
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t begin = signature.find(marker) + marker.size();
    constexpr std::size_t end = signature.find_first_of(";]", begin);
    return signature.substr(begin, end - begin);
}

}  // namespace detail

template <class T>
constexpr std::string_view TypeName() {
    return detail::UnqualifiedName(detail::RawTypeName<T>());
}

}  // namespace engine

#pragma once
// Transparent hashing for maps keyed by std::string, so look-ups by std::string_view or a
// literal do not build a temporary string:
//   std::unordered_map<std::string, int, StringHash, std::equal_to<>> map;
//   map.find(std::string_view("key"));

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    std::size_t operator()(const std::string& text) const { return std::hash<std::string_view>{}(text); }
    std::size_t operator()(const char* text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace engine

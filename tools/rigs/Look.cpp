/*
 * Turns a description's settings and skins into lookup tables for words, sizes, hit times, clip
 * lengths and colours. Read writes each setting and skin out as one line of text and gives it to
 * ReadLine, which does all the checking, so both follow the same name=value rules. The first bad
 * line stops the reading, and its message gains the source and the setting or skin. The getters
 * never fail: a missing key returns the caller's fallback.
 */
#include "Look.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "RigKind.h"
#include "RigKit.h"

namespace rigs {

namespace {

// Six hex digits pass with or without '#', so "a0b0c0" and "#a0b0c0" both give "#a0b0c0". Anything
// else is looked up in the palette by its full text, and an empty answer means unknown.
bool ReadColour(const std::string& text, std::string& out) {
    std::string hex = text[0] == '#' ? text.substr(1) : text;
    bool isHex = hex.size() == 6 && std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (isHex) {
        out = "#" + hex;
        return true;
    }
    out = Palette(text);
    return !out.empty();
}

bool ReadNumber(const std::string& text, float& out) {
    std::istringstream in(text);
    in >> out;
    // The number must use up the whole text: "12" passes, but "12px" stops at 'p' and is refused.
    return in && in.peek() == std::char_traits<char>::eof();
}

}  // namespace

bool Look::Read(const Description& description, std::string& error) {
    collection_ = description.collection;
    // The setting's key becomes the line's keyword, so key "size" with value "head=2" is read as
    // "size head=2".
    for (const auto& [key, value] : description.settings) {
        if (!ReadLine(key + " " + value, error)) {
            error = description.source + ": set " + key + ": " + error;
            return false;
        }
    }
    for (const std::string& skin : description.skinOrder) {
        std::string line = "skin " + skin;
        for (const auto& [part, colour] : description.skins.at(skin)) line += " " + part + "=" + colour;
        if (!ReadLine(line, error)) {
            error = description.source + ": skin " + skin + ": " + error;
            return false;
        }
    }
    return true;
}

bool Look::ReadLine(const std::string& line, std::string& error) {
    std::istringstream words(line);
    std::string keyword, skin = "default";
    words >> keyword;
    if (keyword == "skin") {
        if (!(words >> skin)) {
            error = "'skin' needs a name";
            return false;
        }
        // A skin named twice keeps its first place in the order, and its new colours are merged
        // over the old ones.
        if (std::find(skinOrder_.begin(), skinOrder_.end(), skin) == skinOrder_.end()) skinOrder_.push_back(skin);
        colours_[skin];
    } else if (keyword != "look" && keyword != "size" && keyword != "hit" && keyword != "clip") {
        error = "unknown keyword '" + keyword + "'";
        return false;
    }
    std::string pair;
    while (words >> pair) {
        auto eq = pair.find('=');
        // Refuses "x", "=x" and "x=". Only the first '=' splits, so "a=b=c" gives the value "b=c".
        if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size()) {
            error = "'" + pair + "' is not name=value";
            return false;
        }
        std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
        float number = 0.0f;
        if (keyword == "look") {
            words_[key] = value;
        } else if (keyword == "skin") {
            std::string colour;
            if (!ReadColour(value, colour)) {
                error = "'" + value + "' is neither rrggbb nor a palette colour";
                return false;
            }
            // Pairs are stored as they are read, so those before a faulty one remain after a
            // failure.
            colours_[skin][key] = colour;
        } else if (!ReadNumber(value, number) || number < 0.0f) {
            error = "'" + value + "' is not a number of 0 or more";
            return false;
        } else {
            (keyword == "size" ? sizes_ : keyword == "hit" ? hits_ : lengths_)[key] = number;
        }
    }
    return true;
}

std::string Look::Word(const std::string& key, const std::string& fallback) const {
    auto found = words_.find(key);
    return found == words_.end() ? fallback : found->second;
}

float Look::Size(const std::string& key, float fallback) const {
    auto found = sizes_.find(key);
    return found == sizes_.end() ? fallback : found->second;
}

// Looks in the skin, then in "default", then takes the fallback. The search goes part by part, so
// a skin need only list the colours in which it differs.
std::string Look::Colour(const std::string& skin, const std::string& part, const std::string& fallback) const {
    for (const std::string& name : {skin, std::string("default")}) {
        auto colours = colours_.find(name);
        if (colours == colours_.end()) continue;
        auto found = colours->second.find(part);
        if (found != colours->second.end()) return found->second;
    }
    return fallback;
}

float Look::Hit(const std::string& clip, float fallback) const {
    auto found = hits_.find(clip);
    return found == hits_.end() ? fallback : found->second;
}

float Look::Length(const std::string& clip, float fallback) const {
    auto found = lengths_.find(clip);
    return found == lengths_.end() ? fallback : found->second;
}

std::vector<std::string> Look::Skins() const { return skinOrder_; }

}  // namespace rigs

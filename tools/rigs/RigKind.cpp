/*
 * Keeps a table from kind name to builder function, filled by `RegisterKind` during static
 * initialisation and read later through `FindKind` and `KindNames`. It also answers a builder's
 * lookups in a parsed description, each with its own answer for a missing entry.
 */
#include "RigKind.h"

#include <cassert>
#include <cstdlib>

namespace rigs {

namespace {

// The map is built on the first call, so a registration from another source file's static
// initialiser finds it ready whatever order the files initialise in.
std::map<std::string, KindBuilder>& Registry() {
    static std::map<std::string, KindBuilder> kinds;
    return kinds;
}

}  // namespace

std::string Description::Part(const std::string& skin, const std::string& part, const std::string& fallback) const {
    for (const std::string& name : {skin, std::string("default")}) {
        auto found = skins.find(name);
        if (found == skins.end()) continue;
        auto value = found->second.find(part);
        if (value != found->second.end()) return value->second;
    }
    return fallback;
}

float Description::Number(const std::string& key, float fallback) const {
    auto found = settings.find(key);
    // The fallback covers a missing key only; text that does not start with a number reads as 0.
    return found == settings.end() ? fallback : std::strtof(found->second.c_str(), nullptr);
}

bool Description::Choice(const std::string& key, const std::vector<std::string>& words, std::string& out,
                         std::string& error) const {
    auto found = settings.find(key);
    // `words` must not be empty. `out` is written even when the call then fails.
    out = found == settings.end() ? words.front() : found->second;
    for (const std::string& word : words) {
        if (word == out) return true;
    }
    error = "'set " + key + " " + out + "': the choices are";
    for (const std::string& word : words) error += " " + word;
    return false;
}

bool RegisterKind(const std::string& kind, KindBuilder builder) {
    // The emplace stays outside the assert so that it still runs under NDEBUG, where the first
    // builder is the one kept.
    [[maybe_unused]] bool fresh = Registry().emplace(kind, builder).second;
    assert(fresh && "two builders for one rig kind");
    return true;
}

KindBuilder FindKind(const std::string& kind) {
    auto found = Registry().find(kind);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<std::string> KindNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry()) names.push_back(name);
    return names;
}

}  // namespace rigs

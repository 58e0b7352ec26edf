/*
 * Answers typed lookups of "group.key" values from two tables: overrides given at run time and
 * groups parsed from JSON files. String, Number and Bool all go through Find, which checks the
 * overrides first and otherwise has Group load the file on first use. A value of the wrong type
 * turns into the caller's fallback in those getters, not in Find.
 */
#include "engine/resources/Settings.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

using Json = nlohmann::json;

struct SettingsState {
    std::unordered_map<std::string, Json> groups;     // as read from the files
    std::unordered_map<std::string, Json> overrides;  // "group.key" -> value
};

SettingsState& State() {
    static SettingsState state;
    // Registers the reset hook once, on first use of the state. The hook calls State again, so it
    // must not run while it is being registered.
    static const bool resetRegistered = (Runtime::AddResetHook([] { Settings::ResetForTests(); }), true);
    (void)resetRegistered;
    return state;
}

// A missing or malformed file is stored as an empty object, so it is not looked up again until a
// reset. The returned reference survives later inserts, because unordered_map does not move its
// elements, but not ResetForTests.
const Json& Group(std::string_view name) {
    SettingsState& state = State();
    auto found = state.groups.find(std::string(name));
    if (found != state.groups.end()) return found->second;
    Json group = Json::object();
    std::string path = "Settings/" + std::string(name);
    if (const TextAsset* file = Resources::Load<TextAsset>(path)) {
        Json parsed = Json::parse(file->text(), nullptr, false);
        if (parsed.is_object()) {
            group = std::move(parsed);
        } else {
            Log::Once(LogLevel::Error, "settings:" + path, "settings file " + path + " is not a JSON object; using defaults");
        }
    }
    return state.groups.emplace(std::string(name), std::move(group)).first->second;
}

// An override hides the file's value even when its type is wrong: with a volume of 0.5 in the file
// and "loud" as override, Number gives the fallback, not 0.5.
const Json* Find(std::string_view group, std::string_view key) {
    SettingsState& state = State();
    std::string full = std::string(group) + "." + std::string(key);
    auto overridden = state.overrides.find(full);
    if (overridden != state.overrides.end()) return &overridden->second;
    const Json& values = Group(group);
    auto found = values.find(std::string(key));
    return found == values.end() ? nullptr : &*found;
}

}  // namespace

std::string Settings::String(std::string_view group, std::string_view key, std::string_view fallback) {
    const Json* value = Find(group, key);
    if (value && value->is_string()) return value->get<std::string>();
    // An override such as 8080 is stored as a number, so it is turned back into text here.
    // Booleans are not, and give the fallback.
    if (value && value->is_number()) return value->dump();
    return std::string(fallback);
}

double Settings::Number(std::string_view group, std::string_view key, double fallback) {
    const Json* value = Find(group, key);
    return value && value->is_number() ? value->get<double>() : fallback;
}

bool Settings::Bool(std::string_view group, std::string_view key, bool fallback) {
    const Json* value = Find(group, key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

// Splits at the first "=" and the first dot before it: "net.url.main=a=b" gives group "net", key
// "url.main" and value "a=b". The value may be empty. The outputs are written only on success.
bool Settings::SplitAssignment(std::string_view assignment, std::string& group, std::string& key, std::string& value) {
    std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) return false;
    std::string_view name = assignment.substr(0, equals);
    std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    group = name.substr(0, dot);
    key = name.substr(dot + 1);
    value = assignment.substr(equals + 1);
    return true;
}

bool Settings::OverrideFromText(std::string_view assignment) {
    std::string group;
    std::string key;
    std::string value;
    if (!SplitAssignment(assignment, group, key, value)) return false;
    Override(group, key, value);
    return true;
}

void Settings::Override(std::string_view group, std::string_view key, std::string_view value) {
    Json parsed = Json::parse(value, nullptr, false);
    // Text that is not JSON, such as 007 with its leading zeros, is kept as a plain string, and so
    // are objects and arrays. A bare null is stored as null, so every getter then gives its
    // fallback.
    if (parsed.is_discarded() || parsed.is_object() || parsed.is_array()) parsed = std::string(value);
    State().overrides[std::string(group) + "." + std::string(key)] = std::move(parsed);
}

std::vector<std::string> Settings::Groups() {
    std::vector<std::string> names;
    for (const std::filesystem::path& root : Resources::RootFolders()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(root / "Settings", error)) {
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    // The same group may exist in several roots; unique drops only neighbours, so the sort must
    // come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> Settings::Keys(std::string_view group) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Group(group).items()) {
        if (!key.empty() && key[0] != '_') keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Groups are read anew afterwards, but through Resources, which returns its cached TextAsset until
// that is released.
void Settings::ResetForTests() {
    State().groups.clear();
    State().overrides.clear();
}

}  // namespace engine

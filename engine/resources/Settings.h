#pragma once
// Settings: the values an operator or player may want to change without a rebuild
// (addresses, unit ids, store ids, volumes). Each group is a JSON object in the resources
// file "Settings/<group>.json", built from content/settings/runtime/<group>.json; a value
// given on the command line ("--set group.key=value") wins over the file.
//
// Callers may rely on:
// - A missing group, key or a value of another type gives the caller's fallback; a group
//   file that is not a JSON object is logged once and reads as empty.
// - A group is read from its file once and kept; Override and ResetForTests drop what was
//   read, so tests can point the resources folder elsewhere.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
public:
    static std::string String(std::string_view group, std::string_view key, std::string_view fallback = {});
    static double Number(std::string_view group, std::string_view key, double fallback = 0);
    static bool Bool(std::string_view group, std::string_view key, bool fallback = false);

    // "group.key=value": the value is taken as JSON when it parses (numbers, true/false,
    // quoted text), else as plain text. Returns false, and changes nothing, for a text
    // without a group, a key or "=".
    static bool OverrideFromText(std::string_view assignment);
    // The parts of "group.key=value"; false for a text without a group, a key or "=".
    static bool SplitAssignment(std::string_view assignment, std::string& group, std::string& key, std::string& value);
    static void Override(std::string_view group, std::string_view key, std::string_view value);

    // The groups the resources hold ("Settings/<group>.json"), and the keys of one (those
    // beginning with "_" are comments and not listed); sorted.
    static std::vector<std::string> Groups();
    static std::vector<std::string> Keys(std::string_view group);

    // Forgets what was read and every override.
    static void ResetForTests();
};

}  // namespace engine

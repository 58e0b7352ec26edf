/*
 * Supplies the compiled helpers behind the record templates. On the way out, FloatNumber and
 * DoubleNumber turn field values into finite JSON numbers, and Dump turns the finished tree into
 * text. On the way in, Parse first has TooDeep scan the raw text, then builds the tree, while Join
 * and IndexPath name the place being read for Fail and OutOfRange. The reading side reports
 * through an error string, where empty means success.
 */
#include "engine/storage/JsonRecord.h"

#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"

#include <charconv>

namespace engine {
namespace json_detail {

// For 0.1f the text is "0.1", which parses to the double 0.1; widening the float directly would
// give 0.10000000149011612.
double FloatNumber(float value, const char* field) {
    if (!std::isfinite(value)) {
        // The first string carries only the field's own name, so fields of the same name in
        // different records share it.
        Log::Once(LogLevel::Error, std::string("JsonRecord:NonFinite:") + field,
                  std::string("JsonRecord: field \"") + field + "\" holds a float that is not finite; written as 0");
        return 0.0;
    }
    // The shortest decimal that reads back as this float, carried as the double nearest to
    // it, so the text stays short ("0.1", not "0.10000000149011612").
    char text[32];
    // to_chars writes no terminating zero, so written.ptr is the only mark of where the digits
    // end.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double number = 0.0;
    std::from_chars(text, written.ptr, number);
    // Reading that double back into a float rounds twice; where that could land on the
    // neighbouring float, write the float's exact value instead.
    if (static_cast<float>(number) != value) number = static_cast<double>(value);
    return number;
}

// A double needs no detour through text as a float does, because the JSON number already holds a
// double.
double DoubleNumber(double value, const char* field) {
    if (!std::isfinite(value)) {
        Log::Once(LogLevel::Error, std::string("JsonRecord:NonFinite:") + field,
                  std::string("JsonRecord: field \"") + field + "\" holds a double that is not finite; written as 0");
        return 0.0;
    }
    return value;
}

// The phrases are worded to follow "found " in the messages of Fail and of JsonRecord::Overlay.
std::string Describe(nlohmann::json::value_t kind) {
    using Kind = nlohmann::json::value_t;
    switch (kind) {
        case Kind::null: return "null";
        case Kind::object: return "an object";
        case Kind::array: return "a list";
        case Kind::string: return "a string";
        case Kind::boolean: return "a boolean";
        case Kind::number_integer:
        case Kind::number_unsigned: return "an integer";
        case Kind::number_float: return "a number with a fraction";
        case Kind::binary: return "binary data";
        case Kind::discarded: return "nothing";
    }
    return "an unknown value";
}

// An empty path stands for the top level, so its fields get no leading dot: "" and "Name" give
// "Name", while "CharList[2]" and "Locked" give "CharList[2].Locked".
std::string Join(const std::string& path, std::string_view name) {
    if (path.empty()) return std::string(name);
    std::string joined;
    joined.reserve(path.size() + 1 + name.size());
    joined.append(path).append(".").append(name);
    return joined;
}

std::string IndexPath(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Returns false in every case so a reader can report and leave in one statement. The message is
// never empty, which matters because Reader::Field and Overlay take an empty error as success.
bool Fail(std::string& error, const std::string& path, std::string_view expected, nlohmann::json::value_t found) {
    error = path + ": expected " + std::string(expected) + ", found " + Describe(found);
    return false;
}

bool OutOfRange(std::string& error, const std::string& path, std::string_view number, std::string_view target) {
    error = path + ": " + std::string(number) + " does not fit " + std::string(target);
    return false;
}

// Every failure returns JSON null, but the text "null" parses to that too, so callers must test
// error and not the result.
nlohmann::json Parse(std::string_view text, std::string& error) {
    if (JsonRecord::TooDeep(text)) {
        error = "not JSON: nested deeper than " + std::to_string(JsonRecord::kMaxDepth) + " levels";
        return nullptr;
    }
    // A key given twice in one object has no one meaning: the text is refused.
    std::vector<std::unordered_set<std::string>> keys;
    std::string duplicate;
    auto watch = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        // One set of keys is kept per open object, innermost last. {"a":1,"b":{"a":2}} therefore
        // passes, since the inner "a" goes into its own set, while {"a":1,"a":2} fails on the
        // second insert.
        if (event == Event::object_start) {
            keys.emplace_back();
        } else if (event == Event::object_end) {
            if (!keys.empty()) keys.pop_back();
        } else if (event == Event::key && !keys.empty()) {
            const std::string& key = parsed.get_ref<const std::string&>();
            // Only the first repeated key is kept, and parsing goes on. If a syntax error follows,
            // the exception is what gets reported.
            if (!keys.back().insert(key).second && duplicate.empty()) duplicate = key;
        }
        return true;
    };
    try {
        nlohmann::json json = nlohmann::json::parse(text, watch);
        if (!duplicate.empty()) {
            error = "not JSON: the key \"" + duplicate + "\" appears twice in one object";
            return nullptr;
        }
        return json;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return nullptr;
    }
}

}  // namespace json_detail

std::string JsonRecord::Dump(const nlohmann::ordered_json& json) {
    try {
        return json.dump();
    } catch (const nlohmann::json::type_error&) {
        Log::Once(LogLevel::Error, "JsonRecord:Utf8",
                  "JsonRecord: a text field is not valid UTF-8; its bad bytes are written as U+FFFD");
        // The arguments repeat the defaults of dump() (compact, non-ASCII left unescaped) apart
        // from the error handler, so valid text comes out the same as in the first attempt.
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// Brackets are counted without matching their kinds; malformed text is left for the parser to
// refuse. With a limit of 256, the 256th open bracket passes and the 257th returns true.
bool JsonRecord::TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

}  // namespace engine

#pragma once
// JSON for plain records: a record lists its fields once, inside its own body,
//
//     struct UserChar : CharData {
//         std::vector<int64_t> EquipedItems;
//         bool Locked = true;
//         ONAIR_JSON_FIELDS_EXTEND(CharData, EquipedItems, Locked)
//     };
//
// and JsonRecord writes and reads it by that list. ONAIR_JSON_FIELDS(a, b, ...) lists the
// fields of a record without a base record; the _EXTEND form writes the base's fields first.
// The JSON key is the field's name as written. Private fields may be listed; fields not
// listed are neither written nor read.
//
// Field types: bool, integers of any width, enumerations (written as their integer),
// float and double, std::string, records, and std::vector of any of these.
//
// Writing gives the keys in list order. 64-bit integers are exact; a float is written in
// the shortest form that reads back to the same float. A float that is not finite cannot be
// JSON: it is written as 0 and logged.
//
// Reading lays a JSON object over an existing record: a key that is present replaces the
// field, a nested record is laid over in place, a list is replaced whole (each element
// starts as a default-constructed element), an absent key keeps the field, an unknown key
// is ignored. Text that is not JSON, a value of the wrong kind or an integer out of the
// field's range is reported in the status with the field's path ("CharList[2].Locked"),
// and then nothing of the record has changed. Text with a key twice in one object, or
// nested deeper than 256 levels, is not taken as JSON. Nothing throws.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// ---- field lists ------------------------------------------------------------------------

#define ONAIR_JSON_FIELDS(...)                                                          \
    template <class OnAirJsonSelf, class OnAirJsonVisitor>                              \
    static void JsonFields(OnAirJsonSelf& self, OnAirJsonVisitor& visitor) {            \
        (void)self;                                                                     \
        (void)visitor;                                                                  \
        ONAIR_JSON_FOR_EACH(ONAIR_JSON_VISIT_FIELD, __VA_ARGS__)                        \
    }

#define ONAIR_JSON_FIELDS_EXTEND(Base, ...)                                             \
    template <class OnAirJsonSelf, class OnAirJsonVisitor>                              \
    static void JsonFields(OnAirJsonSelf& self, OnAirJsonVisitor& visitor) {            \
        Base::JsonFields(self, visitor);                                                \
        ONAIR_JSON_FOR_EACH(ONAIR_JSON_VISIT_FIELD, __VA_ARGS__)                        \
    }

#define ONAIR_JSON_VISIT_FIELD(name) visitor.Field(#name, self.name);

// Applies macro to each argument; enough rescans for 256 fields.
#define ONAIR_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(ONAIR_JSON_EXPAND(ONAIR_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ONAIR_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ONAIR_JSON_FOR_EACH_AGAIN ONAIR_JSON_PARENS(macro, __VA_ARGS__))
#define ONAIR_JSON_FOR_EACH_AGAIN() ONAIR_JSON_FOR_EACH_STEP
#define ONAIR_JSON_PARENS ()
#define ONAIR_JSON_EXPAND(...) ONAIR_JSON_EXPAND3(ONAIR_JSON_EXPAND3(ONAIR_JSON_EXPAND3(ONAIR_JSON_EXPAND3(__VA_ARGS__))))
#define ONAIR_JSON_EXPAND3(...) ONAIR_JSON_EXPAND2(ONAIR_JSON_EXPAND2(ONAIR_JSON_EXPAND2(ONAIR_JSON_EXPAND2(__VA_ARGS__))))
#define ONAIR_JSON_EXPAND2(...) ONAIR_JSON_EXPAND1(ONAIR_JSON_EXPAND1(ONAIR_JSON_EXPAND1(ONAIR_JSON_EXPAND1(__VA_ARGS__))))
#define ONAIR_JSON_EXPAND1(...) __VA_ARGS__

namespace engine {

// The outcome of reading JSON into a record: success, or a message naming what was wrong.
class JsonStatus {
public:
    static JsonStatus Success() { return JsonStatus(); }
    static JsonStatus Failure(std::string message) { return JsonStatus(std::move(message)); }

    bool Ok() const { return error_.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return error_; }

private:
    JsonStatus() = default;
    explicit JsonStatus(std::string error) : error_(std::move(error)) {}

    std::string error_;
};

namespace json_detail {

struct FieldProbe {
    template <class T>
    void Field(const char*, T&) {}
};

template <class T>
concept Record = requires(T& record, FieldProbe& probe) { T::JsonFields(record, probe); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

template <class J>
concept Json = std::is_same_v<J, nlohmann::json> || std::is_same_v<J, nlohmann::ordered_json>;

double FloatNumber(float value, const char* field);
double DoubleNumber(double value, const char* field);
std::string Describe(nlohmann::json::value_t kind);
std::string Join(const std::string& path, std::string_view name);
std::string IndexPath(const std::string& path, size_t index);
bool Fail(std::string& error, const std::string& path, std::string_view expected, nlohmann::json::value_t found);
bool OutOfRange(std::string& error, const std::string& path, std::string_view number, std::string_view target);

// ---- writing ----

struct Writer;

template <class T>
nlohmann::ordered_json WriteValue(const T& value, const char* field);

struct Writer {
    nlohmann::ordered_json* object;

    template <class T>
    void Field(const char* name, const T& value) {
        (*object)[name] = WriteValue(value, name);
    }
};

template <class T>
nlohmann::ordered_json WriteValue(const T& value, const char* field) {
    if constexpr (Record<T>) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        Writer writer{&object};
        T::JsonFields(value, writer);
        return object;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return WriteValue(static_cast<std::underlying_type_t<T>>(value), field);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatNumber(value, field);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleNumber(value, field);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& element : value) {
            array.push_back(WriteValue(static_cast<const typename T::value_type&>(element), field));
        }
        return array;
    } else {
        static_assert(kUnsupported<T>, "this field type cannot be written as JSON");
    }
}

// ---- reading ----
// Runs twice: first with apply false to find any error, then with apply true to write the
// fields, so a failed read leaves the record as it was.

template <Json J, class T>
bool ReadValue(const J& json, T& out, const std::string& path, bool apply, std::string& error);

template <Json J>
struct Reader {
    const J* object;
    const std::string* path;
    bool apply;
    std::string* error;

    template <class T>
    void Field(const char* name, T& member) {
        if (!error->empty()) return;
        const auto it = object->find(name);
        if (it == object->end()) return;
        ReadValue(*it, member, Join(*path, name), apply, *error);
    }
};

template <class I, Json J>
bool ReadInteger(const J& json, I& out, const std::string& path, std::string& error) {
    if (!json.is_number_integer()) return Fail(error, path, "an integer", json.type());
    constexpr bool isSigned = std::is_signed_v<I>;
    const std::string target = std::string(isSigned ? "a signed " : "an unsigned ") +
                               std::to_string(std::numeric_limits<I>::digits + (isSigned ? 1 : 0)) + "-bit integer";
    if (json.is_number_unsigned()) {
        const auto number = json.template get<std::uint64_t>();
        if (!std::in_range<I>(number)) return OutOfRange(error, path, std::to_string(number), target);
        out = static_cast<I>(number);
    } else {
        const auto number = json.template get<std::int64_t>();
        if (!std::in_range<I>(number)) return OutOfRange(error, path, std::to_string(number), target);
        out = static_cast<I>(number);
    }
    return true;
}

template <Json J, class T>
bool ReadValue(const J& json, T& out, const std::string& path, bool apply, std::string& error) {
    if constexpr (Record<T>) {
        if (!json.is_object()) return Fail(error, path, "an object", json.type());
        Reader<J> reader{&json, &path, apply, &error};
        T::JsonFields(out, reader);
        return error.empty();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return Fail(error, path, "true or false", json.type());
        if (apply) out = json.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number, path, error)) return false;
        if (apply) out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        T number{};
        if (!ReadInteger(json, number, path, error)) return false;
        if (apply) out = number;
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return Fail(error, path, "a number", json.type());
        const double number = json.template get<double>();
        if (std::isfinite(number) && !std::isfinite(static_cast<T>(number))) {
            return OutOfRange(error, path, json.dump(), std::is_same_v<T, float> ? "a float" : "a double");
        }
        if (apply) out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return Fail(error, path, "a string", json.type());
        if (apply) out = json.template get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return Fail(error, path, "a list", json.type());
        T fresh;
        fresh.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            if (!ReadValue(json[i], element, IndexPath(path, i), true, error)) return false;
            fresh.push_back(std::move(element));
        }
        if (apply) out = std::move(fresh);
        return true;
    } else {
        static_assert(kUnsupported<T>, "this field type cannot be read from JSON");
    }
}

nlohmann::json Parse(std::string_view text, std::string& error);

}  // namespace json_detail

class JsonRecord {
public:
    // No record nests deeper; text that does is refused before it is parsed, since copying
    // or writing a parsed value recurses once per level.
    static constexpr int kMaxDepth = 256;
    // Whether the text opens more than kMaxDepth objects or lists inside each other (a
    // scan of the text alone, without parsing it).
    static bool TooDeep(std::string_view text);

    template <json_detail::Record T>
    static nlohmann::ordered_json ToValue(const T& record) {
        return json_detail::WriteValue(record, "");
    }

    // Compact text; text fields that are not valid UTF-8 are written with U+FFFD in place
    // of the bad bytes, and that is logged.
    template <json_detail::Record T>
    static std::string ToText(const T& record) {
        return Dump(ToValue(record));
    }

    template <json_detail::Record T>
    static JsonStatus Overlay(std::string_view text, T& record) {
        std::string error;
        const nlohmann::json json = json_detail::Parse(text, error);
        if (!error.empty()) return JsonStatus::Failure(std::move(error));
        return Overlay(json, record);
    }

    template <json_detail::Json J, json_detail::Record T>
    static JsonStatus Overlay(const J& json, T& record) {
        if (!json.is_object()) {
            return JsonStatus::Failure("expected an object at the top level, found " +
                                       json_detail::Describe(json.type()));
        }
        std::string error;
        const std::string root;
        if (!json_detail::ReadValue(json, record, root, false, error)) return JsonStatus::Failure(std::move(error));
        json_detail::ReadValue(json, record, root, true, error);
        return JsonStatus::Success();
    }

private:
    static std::string Dump(const nlohmann::ordered_json& json);
};

}  // namespace engine

/*
 * Lays JSON text over structs and compares what the records then write with exact strings. The
 * field macros in the structs name what is read and written, and in which order. A start profile
 * with several non-default values is the base, so a field that was kept can be told from one that
 * was reset. Two tests run tables of accepted and refused input, the other two cover exact number
 * round trips and values that JSON has no form for. After a refused overlay the record must still
 * write out as the start text.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// Travels as its integer, so Low is written as 1. A number without a name here, such as 7, is kept
// and not refused.
enum class Quality : int { None = 0, Low = 1, High = 2 };

struct Options {
    Quality Spec = Quality::High;
    bool IsSound = true;
    ONAIR_JSON_FIELDS(Spec, IsSound)
};

struct Item {
    std::string Id;
    int64_t Key = 0;
    ONAIR_JSON_FIELDS(Id, Key)
};

// The extending macro puts the base's fields ahead of the new one, so an element is written as Id,
// Key, Owner.
struct OwnedItem : Item {
    std::string Owner;
    ONAIR_JSON_FIELDS_EXTEND(Item, Owner)
};

// Holds one field of each kind the reader has to tell apart: wide and narrow integers, a float, a
// text, a nested record, a list of records and a list of texts.
class Profile {
public:
    int64_t Gold = 0;
    float PlayTime = 0;
    int Count = -1;
    std::string Name = "1";
    Options Option;
    std::vector<OwnedItem> Items;
    std::vector<std::string> Tags;
    uint8_t Small = 0;
    ONAIR_JSON_FIELDS(Gold, PlayTime, Count, Name, Option, Items, Tags, Small)

private:
    [[maybe_unused]] int64_t maskedGold_ = 77;  // in-memory state, never listed
};

// Has to stay in step with kStartText, which is the exact text of this record. Count, Name, Small,
// IsSound and the item's Owner keep their defaults; the rest is moved off them, so an overlay that
// resets a field shows up in the comparison.
Profile StartProfile() {
    Profile p;
    p.Gold = 1700000000123;
    // Widened to a double this would print as 0.10000000149011612. The expected 0.1 therefore
    // shows that a float is written in its own shortest form.
    p.PlayTime = 0.1f;
    p.Option.Spec = Quality::Low;
    p.Items.push_back({});
    p.Items[0].Id = "sword";
    p.Items[0].Key = 9007199254740993;  // 2^53 + 1: lost if it ever passes through a double
    p.Tags = {"a", "b"};
    return p;
}

// Compact and in field order, because the comparison is by whole string. The failure cases use it
// as well, to show that nothing was applied.
constexpr const char* kStartText =
    R"({"Gold":1700000000123,"PlayTime":0.1,"Count":-1,"Name":"1","Option":{"Spec":1,"IsSound":true},)"
    R"("Items":[{"Id":"sword","Key":9007199254740993,"Owner":""}],"Tags":["a","b"],"Small":0})";

TEST(JsonRecord, WritesInFieldOrderAndLaysJsonOverARecord) {
    // The brackets balance, so this is valid JSON and only its depth can be the reason to refuse
    // it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // An empty error marks a case that must succeed, and only then is the written text compared. A
    // case with an error fragment must fail.
    struct Case {
        const char* what;
        std::string input;
        std::string written;  // the record afterwards; empty when the read must fail
        std::string error;    // a fragment of the message
    };
    // The range cases sit just outside or on the limits. Count takes -2147483648, the smallest
    // int, but not 3000000000, as the largest is 2147483647. 18446744073709551616 is 2^64, one
    // more than a uint64 holds; it is read as a floating-point number, hence the message about a
    // fraction. 1e39 lies above the largest float, about 3.4e38.
    const Case cases[] = {
        // writing and overlay rules
        {"an empty object keeps every field; base fields first, enum as integer, exact int64", "{}", kStartText, ""},
        {"present keys replace, unknown keys are ignored",
         R"({"Name":"Kim","Gold":-5,"Unknown":[1,{"x":2}],"Option":{"Spec":2,"Extra":true}})",
         R"({"Gold":-5,"PlayTime":0.1,"Count":-1,"Name":"Kim","Option":{"Spec":2,"IsSound":true},)"
         R"("Items":[{"Id":"sword","Key":9007199254740993,"Owner":""}],"Tags":["a","b"],"Small":0})",
         ""},
        {"a nested record is laid over in place", R"({"Option":{"IsSound":false}})",
         R"({"Gold":1700000000123,"PlayTime":0.1,"Count":-1,"Name":"1","Option":{"Spec":1,"IsSound":false},)"
         R"("Items":[{"Id":"sword","Key":9007199254740993,"Owner":""}],"Tags":["a","b"],"Small":0})",
         ""},
        {"lists are replaced whole, elements start from defaults", R"({"Items":[{"Owner":"ALL"},{"Id":"bow"}],"Tags":[]})",
         R"({"Gold":1700000000123,"PlayTime":0.1,"Count":-1,"Name":"1","Option":{"Spec":1,"IsSound":true},)"
         R"("Items":[{"Id":"","Key":0,"Owner":"ALL"},{"Id":"bow","Key":0,"Owner":""}],"Tags":[],"Small":0})",
         ""},
        {"integers read into floats; an unnamed enum value is kept; full unsigned range",
         R"({"PlayTime":3,"Option":{"Spec":7},"Small":255,"Count":-2147483648})",
         R"({"Gold":1700000000123,"PlayTime":3.0,"Count":-2147483648,"Name":"1","Option":{"Spec":7,"IsSound":true},)"
         R"("Items":[{"Id":"sword","Key":9007199254740993,"Owner":""}],"Tags":["a","b"],"Small":255})",
         ""},
        // errors: the record stays as it was
        {"not JSON", "Gold: 5", "", "not JSON"},
        {"cut off", R"({"Gold":1)", "", "not JSON"},
        {"empty text", "", "", "not JSON"},
        {"top level is not an object", "[1]", "", "expected an object at the top level, found a list"},
        {"too deep to be a record", deep, "", "nested deeper than 256 levels"},
        {"text for an integer", R"({"Gold":"5"})", "", "Gold: expected an integer, found a string"},
        {"fraction for an integer", R"({"Count":1.5})", "", "Count: expected an integer, found a number with a fraction"},
        {"integer too large for int", R"({"Count":3000000000})", "", "Count: 3000000000 does not fit a signed 32-bit integer"},
        {"negative for unsigned", R"({"Small":-1})", "", "Small: -1 does not fit an unsigned 8-bit integer"},
        {"beyond uint64", R"({"Gold":18446744073709551616})", "", "Gold: expected an integer, found a number with a fraction"},
        {"number too large for a float", R"({"PlayTime":1e39})", "", "PlayTime: 1e+39 does not fit a float"},
        {"integer for a boolean, nested", R"({"Option":{"IsSound":1}})", "", "Option.IsSound: expected true or false, found an integer"},
        {"bad element of a list of records", R"({"Items":[{"Id":"bow"},{"Key":"x"}]})", "",
         "Items[1].Key: expected an integer, found a string"},
        {"bad element of a list of texts", R"({"Tags":["a",2]})", "", "Tags[1]: expected a string, found an integer"},
        {"text for a list", R"({"Tags":"a"})", "", "Tags: expected a list, found a string"},
        {"null for a record", R"({"Option":null})", "", "Option: expected an object, found null"},
        {"null for a text", R"({"Name":null})", "", "Name: expected a string, found null"},
        {"a later error undoes nothing but applies nothing either", R"({"Gold":5,"Items":[],"Name":3})", "",
         "Name: expected a string, found an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile profile = StartProfile();
        const JsonStatus status = JsonRecord::Overlay(c.input, profile);
        if (c.error.empty()) {
            EXPECT_TRUE(status.Ok()) << status.Error();
            EXPECT_EQ(JsonRecord::ToText(profile), c.written);
        } else {
            ASSERT_FALSE(status.Ok());
            EXPECT_NE(status.Error().find(c.error), std::string::npos) << status.Error();
            // In the last case Gold and Items are valid and come before the bad Name. An overlay
            // that stored fields as it went would leave Gold at 5 and fail here.
            EXPECT_EQ(JsonRecord::ToText(profile), kStartText);
        }
    }
}

// Flags has a place of its own because a vector of bool yields proxy objects instead of bool
// references, which generic element code must cope with.
struct Numbers {
    std::vector<float> Floats;
    std::vector<double> Doubles;
    std::vector<int64_t> Longs;
    std::vector<uint64_t> Unsigned;
    std::vector<bool> Flags;
    ONAIR_JSON_FIELDS(Floats, Doubles, Longs, Unsigned, Flags)
};

// The macro must also accept an empty field list, and such a record is written as an empty object.
struct Nothing {
    ONAIR_JSON_FIELDS()
};

// Lets floats be compared by bit pattern, since == takes -0.0f and 0.0f as equal and would hide a
// lost sign. The copy through memcpy avoids the undefined behaviour of a pointer cast.
uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(JsonRecord, NumbersReadBackExactly) {
    Numbers written;
    written.Floats = {0.1f,
                      1.0f / 3.0f,
                      -0.0f,
                      123456.789f,
                      16777216.0f,
                      std::numeric_limits<float>::min(),
                      std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::denorm_min(),
                      std::numeric_limits<float>::lowest()};
    // Starts at the bits of 1.0f and takes every seventh float after it, 286 values up to about
    // 1.00024. They lie so close together that a writer with too few digits would merge some of
    // them.
    for (uint32_t bits = 0x3F800000u; bits < 0x3F800000u + 2000u; bits += 7) {
        float f;
        std::memcpy(&f, &bits, sizeof f);
        written.Floats.push_back(f);
    }
    written.Doubles = {0.1, 1.0 / 3.0, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
    written.Longs = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), 1700000000123};
    written.Unsigned = {std::numeric_limits<uint64_t>::max()};
    written.Flags = {true, false, true};

    const std::string text = JsonRecord::ToText(written);
    // The comma right after 0.1 matters: a float printed as a double would have more digits before
    // it.
    EXPECT_NE(text.find("[0.1,0.3333333"), std::string::npos) << "floats are written short: " << text.substr(0, 40);

    // Through text, and through the written value itself (the deep-copy path).
    Numbers fromText;
    Numbers fromValue;
    ASSERT_TRUE(JsonRecord::Overlay(text, fromText).Ok());
    ASSERT_TRUE(JsonRecord::Overlay(JsonRecord::ToValue(written), fromValue).Ok());
    for (const Numbers* read : {&fromText, &fromValue}) {
        ASSERT_EQ(read->Floats.size(), written.Floats.size());
        for (size_t i = 0; i < written.Floats.size(); ++i) {
            EXPECT_EQ(Bits(read->Floats[i]), Bits(written.Floats[i])) << written.Floats[i];
        }
        EXPECT_EQ(read->Doubles, written.Doubles);
        EXPECT_EQ(read->Longs, written.Longs);
        EXPECT_EQ(read->Unsigned, written.Unsigned);
        EXPECT_EQ(read->Flags, written.Flags);
    }
    EXPECT_EQ(JsonRecord::ToText(Nothing{}), "{}");
}

TEST(JsonRecord, ValuesJsonCannotHoldAreWrittenSafelyAndLogged) {
    Log::ResetOnce();
    LogCapture log;
    Numbers numbers;
    numbers.Floats = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    // A value without a JSON form becomes 0.0 in its place, so the list keeps its length of two
    // and the text stays valid.
    EXPECT_EQ(JsonRecord::ToText(numbers), R"({"Floats":[0.0,0.0],"Doubles":[],"Longs":[],"Unsigned":[],"Flags":[]})");
    EXPECT_TRUE(log.Contains("\"Floats\""));

    Item item;
    // The byte FF cannot occur in UTF-8. It is written as EF BF BD, the encoding of the
    // replacement character U+FFFD, and the letters before it are kept.
    item.Id = std::string("ab\xFF", 3);
    EXPECT_EQ(JsonRecord::ToText(item), "{\"Id\":\"ab\xEF\xBF\xBD\",\"Key\":0}");
    EXPECT_TRUE(log.Contains("UTF-8"));
}

// Text without one meaning, or built to exhaust the reader, is refused whole.
TEST(JsonRecord, RefusesDuplicateKeysAndDeepNesting) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
    };
    // The outer object is itself one level, so 255 lists inside it reach the limit of 256 and 256
    // lists pass it. Brackets inside a string do not count, and a key repeats only if it stands
    // twice in the same object.
    const std::vector<Case> cases = {
        {"a key twice at the top", R"({"Count":1,"Count":2})", false},
        {"a key twice in a nested record", R"({"Option":{"Spec":1,"Spec":0}})", false},
        {"the same key in two records", R"({"Items":[{"Id":"a"},{"Id":"b"}]})", true},
        {"a quoted bracket does not nest", R"({"Name":")" + std::string(1000, '[') + R"("})", true},
        {"nesting at the limit", R"({"Other":)" + std::string(255, '[') + std::string(255, ']') + "}", true},
        {"nesting one level beyond", R"({"Other":)" + std::string(256, '[') + std::string(256, ']') + "}", false},
        {"unclosed nesting far beyond", R"({"Other":)" + std::string(100000, '[') + "}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile profile = StartProfile();
        const engine::JsonStatus status = engine::JsonRecord::Overlay(std::string_view(c.text), profile);
        EXPECT_EQ(status.Ok(), c.ok) << status.Error();
        if (!c.ok) EXPECT_EQ(engine::JsonRecord::ToText(profile), kStartText);
    }
}

}  // namespace
}  // namespace engine

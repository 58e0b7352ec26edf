/*
 * Checks how table cells are turned into values and back. ReadOne puts one cell into a fresh row,
 * runs a reader picked by name from the Readers table, and gives the result as text, so that
 * readers of different types share one table of cases. The later tests cover state that lasts
 * longer than one cell: the failure of a row, warnings given once per column, and the reset done
 * by BeginRow. The last ones call the converters and writers directly, without a row.
 */
#include "core/ExtensionCells.h"
#include "core/ExtensionCellsRowReader.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cells_test {

// The two enumerations differ in what a bad name can fall back to: eCellGrade has a member of
// value 0, Normal, while eCellFlag has none.
ONAIR_ENUM(eCellGrade, Boss = -1, Normal = 0, Rare = 1, Elite = 2)
ONAIR_ENUM(eCellFlag, Fire = 1, Ice = 2, Poison = 4)

namespace {

using engine::Format;

// Every reader's result as one text: "FAIL" when the row failed, "absent" for no value.
std::string Show(float v) { return Format("{0}", v); }
std::string Show(double v) { return Format("{0}", v); }
std::string Show(std::int64_t v) { return Format("{0}", v); }
std::string Show(int v) { return Format("{0}", v); }
std::string Show(bool v) { return v ? "True" : "False"; }
std::string Show(const std::string& v) { return "'" + v + "'"; }
std::string Show(eCellGrade v) { return EnumToString(v); }
std::string Show(eCellFlag v) { return EnumToString(v); }
std::string Show(const engine::Vector2& v) { return Format("({0}, {1})", v.x, v.y); }
std::string Show(const engine::Vector3& v) { return Format("({0}, {1}, {2})", v.x, v.y, v.z); }
std::string Show(const engine::Rect& v) { return Format("({0}, {1}, {2}, {3})", v.x, v.y, v.width, v.height); }
// Three decimals are enough to tell the byte values apart: 0x80 is 128 / 255, shown as 0.502, and
// the short form's digit 8 doubles to 0x88, shown as 0.533.
std::string Show(const engine::Color& c) {
    return Format("rgba({0:0.###}, {1:0.###}, {2:0.###}, {3:0.###})", c.r, c.g, c.b, c.a);
}
template <class T>
std::string Show(const std::vector<T>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? " " : "") + Show(items[i]);
    return out + "]";
}
// Has to stay below the overload for vectors: for an optional vector of plain numbers,
// argument-dependent lookup does not search this namespace, so only overloads declared above are
// found.
template <class T>
std::string Show(const std::optional<T>& v) {
    return v ? Show(*v) : "absent";
}

using Reader = std::function<std::string(Extension::RowReader&)>;

// The map is built on the first call and then kept. The type a reader returns selects the Show
// overload, so a new reader needs an entry here and an overload for its type. The test for missing
// cells walks the same map and so covers a new entry without further work.
const std::map<std::string, Reader>& Readers() {
    using R = Extension::RowReader;
    static const std::map<std::string, Reader> readers = {
        {"ToStr", [](R& r) { return Show(r.ToStr()); }},
        {"ToStrLine", [](R& r) { return Show(r.ToStrLine()); }},
        {"ToInt", [](R& r) { return Show(r.ToInt()); }},
        {"ToLong", [](R& r) { return Show(r.ToLong()); }},
        {"ToBool", [](R& r) { return Show(r.ToBool()); }},
        {"ToFloat", [](R& r) { return Show(r.ToFloat()); }},
        {"ToDouble", [](R& r) { return Show(r.ToDouble()); }},
        {"ToVector2", [](R& r) { return Show(r.ToVector2()); }},
        {"ToVector3", [](R& r) { return Show(r.ToVector3()); }},
        {"ToRect", [](R& r) { return Show(r.ToRect()); }},
        {"ToColor", [](R& r) { return Show(r.ToColor()); }},
        {"ToStringArray", [](R& r) { return Show(r.ToStringArray()); }},
        {"ToInt32Array", [](R& r) { return Show(r.ToInt32Array()); }},
        {"ToInt64Array", [](R& r) { return Show(r.ToInt64Array()); }},
        {"ToBoolArray", [](R& r) { return Show(r.ToBoolArray()); }},
        {"ToFloatArray", [](R& r) { return Show(r.ToFloatArray()); }},
        {"ToVector2Array", [](R& r) { return Show(r.ToVector2Array()); }},
        {"ToVector3Array", [](R& r) { return Show(r.ToVector3Array()); }},
        {"ToEnum", [](R& r) { return Show(r.ToEnum<eCellGrade>()); }},
        {"ToEnumArray", [](R& r) { return Show(r.ToEnumArray<eCellFlag>()); }},
    };
    return readers;
}

// The reader has to run before RowFailed is asked, since reading is what marks the row as failed.
// The value it returned is then dropped in favour of "FAIL". A reader name that is not in the map
// throws from at().
std::string ReadOne(const std::string& reader, const std::string& cell) {
    Extension::RowReader row;
    row.BeginRow({cell});
    const std::string value = Readers().at(reader)(row);
    return row.RowFailed() ? "FAIL" : value;
}

}  // namespace

TEST(ExtensionCells, EveryReaderUnderItsPolicy) {
    struct Case {
        const char* reader;
        std::string cell;
        const char* expected;
    };
    // A percent sign is dropped wherever it stands: "5%0" becomes 50, times 0.01 is 0.5. A number
    // array is absent when its first piece is empty, as in "&1", but an empty piece further on
    // fails the row. Vector arrays skip empty pieces instead. In " Fire &&Ice, Poison&2" the
    // pieces are Fire, an empty one that is skipped, Ice | Poison = 2 | 4 = 6, which has no name
    // and shows as a number, and 2, which is Ice. The same text can differ by reader: "1,000" is 0
    // for ToFloat but 1000 inside ToFloatArray.
    const Case cases[] = {
        // defaulting: empty gives the default, bad text gives the default, the row stays
        {"ToStr", "", "absent"},
        {"ToStr", " a\\nb ", "' a\\nb '"},
        {"ToStrLine", "a\\nb\\", "'a\nb\\'"},
        {"ToInt", " 7 ", "7"},
        {"ToInt", "+7", "7"},
        {"ToInt", "1.5", "0"},
        {"ToInt", "", "0"},
        {"ToInt", "2147483648", "0"},
        {"ToLong", "-9000000000", "-9000000000"},
        {"ToBool", "true", "True"},
        {"ToBool", " FALSE ", "False"},
        {"ToBool", "1", "False"},
        {"ToBool", "yes", "False"},
        // zero: "%" removed wherever it is, then times 0.01
        {"ToFloat", "25%", "0.25"},
        {"ToFloat", "5%0", "0.5"},
        {"ToFloat", "%", "0"},
        {"ToFloat", "12.5", "12.5"},
        {"ToFloat", "abc", "0"},
        {"ToFloat", "1,000", "0"},
        {"ToFloat", " -1.5e2 ", "-150"},
        {"ToDouble", "(1,234.5)", "-1234.5"},
        {"ToDouble", "50%", "0.5"},
        // strict vectors: no parentheses give zero; bad numbers inside fail the row
        {"ToVector2", "(1, 2)", "(1, 2)"},
        {"ToVector2", "1, 2", "(0, 0)"},
        {"ToVector2", "", "(0, 0)"},
        {"ToVector2", "(1, 2, 3)", "(1, 2)"},
        {"ToVector2", "(1)", "FAIL"},
        {"ToVector2", "(1, x)", "FAIL"},
        {"ToVector2", "(1, )", "FAIL"},
        {"ToVector3", "(1,2,3)", "(1, 2, 3)"},
        {"ToVector3", "( 1.5 , -2 , 3e1 )", "(1.5, -2, 30)"},
        {"ToVector3", "(1, 2)", "FAIL"},
        {"ToRect", "(1, 2, 30, 40)", "(1, 2, 30, 40)"},
        {"ToRect", "(1, 2, 3)", "FAIL"},
        // colours never fail
        {"ToColor", "#FF000080", "rgba(1, 0, 0, 0.502)"},
        {"ToColor", "#0F08", "rgba(0, 1, 0, 0.533)"},
        {"ToColor", "#336699", "rgba(0.2, 0.4, 0.6, 1)"},
        {"ToColor", "Red", "rgba(1, 0, 0, 1)"},
        {"ToColor", "", "rgba(0, 0, 0, 0)"},
        {"ToColor", "notacolour", "rgba(0, 0, 0, 0)"},
        {"ToColor", "#12345", "rgba(0, 0, 0, 0)"},
        // arrays
        {"ToStringArray", "", "['']"},
        {"ToStringArray", "a&&b", "['a' '' 'b']"},
        {"ToInt32Array", "", "absent"},
        {"ToInt32Array", "&1", "absent"},
        {"ToInt32Array", "1& 2 ", "[1 2]"},
        {"ToInt32Array", "1&&2", "FAIL"},
        {"ToInt32Array", "1&", "FAIL"},
        {"ToInt32Array", "1&2.5", "FAIL"},
        {"ToInt64Array", "5000000000&-1", "[5000000000 -1]"},
        {"ToBoolArray", "true& FALSE", "[True False]"},
        {"ToBoolArray", "", "absent"},
        {"ToBoolArray", "true&1", "FAIL"},
        {"ToFloatArray", "1.5&1,000&-2", "[1.5 1000 -2]"},
        {"ToFloatArray", "50%", "FAIL"},
        {"ToVector2Array", "", "[]"},
        {"ToVector2Array", "(1, 2)&&(3, 4)", "[(1, 2) (3, 4)]"},
        {"ToVector2Array", "(1, 2)&5", "[(1, 2) (0, 0)]"},
        {"ToVector2Array", "(1, 2)&(3)", "FAIL"},
        {"ToVector3Array", "(1, 2, 3)&", "[(1, 2, 3)]"},
        // enumerations: exact names; anything else the member of value 0
        {"ToEnum", "Elite", "Elite"},
        {"ToEnum", "elite", "Normal"},
        {"ToEnum", " Elite", "Normal"},
        {"ToEnum", "2", "Normal"},
        {"ToEnum", "", "Normal"},
        {"ToEnumArray", "", "[]"},
        {"ToEnumArray", " Fire &&Ice, Poison&2", "[Fire 6 Ice]"},
        {"ToEnumArray", "Fire&Wind", "FAIL"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadOne(c.reader, c.cell), c.expected) << c.reader << " of \"" << c.cell << "\"";
    }
}

// The row fails twice here: "(1)" has one number where a vector needs two, and then there is no
// third cell. The reason must still name "(1)", because the first failure is the cause and the
// later one may only follow from it.
TEST(ExtensionCells, RowFailsPastTheLastCellAndKeepsTheFirstReason) {
    Extension::RowReader row;
    row.BeginRow({"7", "(1)"});
    EXPECT_EQ(row.ToInt(), 7);
    // The value is of no interest; the call is made for the failure it leaves on the row.
    row.ToVector2();
    EXPECT_EQ(row.ToStr(), std::nullopt);  // past the end
    EXPECT_TRUE(row.RowFailed());
    EXPECT_NE(row.FailReason().find("(1)"), std::string::npos);

    // Every reader fails on a missing cell, even those that never fail on a present one.
    for (const auto& [name, read] : Readers()) {
        row.BeginRow({});
        read(row);
        EXPECT_TRUE(row.RowFailed()) << name;
    }
    // The loop leaves the row failed by its last reader, so this shows that BeginRow clears the
    // failure. Without that, the loop above would pass for readers that never fail.
    row.BeginRow({"x"});
    EXPECT_FALSE(row.RowFailed());
}

// Columns 0 and 2 hold bad numbers and column 1 is merely empty, which is no fault. Three lines
// with two bad cells each therefore give 2 warnings, not 6, and the one kept for a column names
// the first line it was seen on.
TEST(ExtensionCells, BadCellsUnderTheDefaultingPolicyAreReportedOncePerColumn) {
    engine::LogCapture capture;
    // Forgets which messages were already given, so that the count does not depend on the tests
    // that ran before.
    engine::Log::ResetOnce();
    Extension::RowReader row;
    for (int line = 0; line < 3; ++line) {
        // The context is set again for each line, since the warning quotes the table name and the
        // line number.
        row.SetContext("MonsterInfo", line);
        row.BeginRow({"1.5", "", "abc"});
        row.ToInt();
        row.ToInt();
        row.ToFloat();
        EXPECT_FALSE(row.RowFailed());
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(capture.Contains("MonsterInfo line 0 column 0"));
    EXPECT_TRUE(capture.Contains("\"abc\""));
}

// Numbers are accepted here when a member has that value, so -1 gives Boss, while 7 falls back to
// Normal. The row reader is stricter and takes names only: there the cell "2" gives Normal
// although Elite is 2.
TEST(ExtensionCells, EnumConvertersTakeOnlyDeclaredValues) {
    EXPECT_EQ(Extension::ToEnum<eCellGrade>(-1), eCellGrade::Boss);
    EXPECT_EQ(Extension::ToEnum<eCellGrade>(7), eCellGrade::Normal);
    EXPECT_EQ(Extension::ToEnum<eCellFlag>("Ice"), eCellFlag::Ice);
    // No member has the value 0: the plain value 0.
    EXPECT_EQ(static_cast<int>(Extension::ToEnum<eCellFlag>("ice")), 0);
}

// 0.125 and -0.375 are exact in binary, so both are true ties at two decimals: 0.125 goes down to
// 0.12 and -0.375 away from zero to -0.38, each time to the even last digit. Trailing zeros are
// dropped, so 0.001 is written as plain 0, and large numbers get no digit grouping.
TEST(ExtensionCells, WritersRoundHalfToEvenAndReadBack) {
    EXPECT_EQ(Extension::ToData(engine::Vector2(0.125f, 1.0f), 2), "(0.12, 1)");
    EXPECT_EQ(Extension::ToData(engine::Vector3(-0.375f, 2.5f, 1e-3f), 2), "(-0.38, 2.5, 0)");
    EXPECT_EQ(Extension::ToData(engine::Rect(1.5f, -2.0f, 1234567.0f, 0.1f), 1), "(1.5, -2, 1234567, 0.1)");
    // An empty text at the front leaves no separator behind, but one in the middle does. Writing
    // is thus not fully reversible: "a&&b" reads back as three texts, not four.
    const std::vector<std::string> texts = {"", "a", "", "b"};
    EXPECT_EQ(Extension::ToData(texts, Extension::DataSeparator), "a&&b");
    EXPECT_EQ(Extension::ToData(std::vector<std::string>{"x"}, '|'), "x");

    // No component has more than two decimals, so writing with two loses nothing and the floats
    // must come back exactly equal.
    const engine::Vector3 v(12.34f, -0.5f, 1000.25f);
    const auto back = Extension::ToVector3(Extension::ToData(v, 2));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->x, 12.34f);
    EXPECT_EQ(back->y, -0.5f);
    EXPECT_EQ(back->z, 1000.25f);
}

}  // namespace cells_test

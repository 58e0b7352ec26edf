// Every column of every record type, as its one declaration states it: a row with a telling
// value in that column alone lands in that column's member and changes no other, and the
// packer's column list is the same declaration.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "data/TableSchema.h"
#include "data/records/AbilityInfo.h"
#include "data/records/AccLevelInfo.h"
#include "data/records/BuffInfo.h"
#include "data/records/ChallengeInfo.h"
#include "data/records/CharAnimInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CharLvInfo.h"
#include "data/records/CharSlotInfo.h"
#include "data/records/CharStatUpInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/CollectionInfo.h"
#include "data/records/CommonInfo.h"
#include "data/records/DifficultyInfo.h"
#include "data/records/DifficultyStageInfo.h"
#include "data/records/EnemyInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/GachaInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/ItemShieldInfo.h"
#include "data/records/ItemSubInfo.h"
#include "data/records/LiveInfo.h"
#include "data/records/LiveRequestInfo.h"
#include "data/records/MapInfo.h"
#include "data/records/MapItemInfo.h"
#include "data/records/MapItemPresetInfo.h"
#include "data/records/MapItemSubInfo.h"
#include "data/records/MapKeyInfo.h"
#include "data/records/MapPresetInfo.h"
#include "data/records/MapSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/MonsterLvInfo.h"
#include "data/records/MsgInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/RandMobInfo.h"
#include "data/records/ShellInfo.h"
#include "data/records/ShopInfo.h"
#include "data/records/SkillInfo.h"
#include "data/records/SkinInfo.h"
#include "data/records/SoundInfo.h"
#include "data/records/SpineInfo.h"
#include "data/records/SpriteInfo.h"
#include "data/records/StageInfo.h"
#include "data/records/StageKeyInfo.h"
#include "data/records/TextData.h"
#include "data/records/TraningInfo.h"
#include "data/records/TraningStatInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/records/UpgradeJobInfo.h"
#include "data/records/WeaponInfo.h"
#include "data/records/WeaponMasteryInfo.h"

namespace {

// A member of the enumeration that is not its zero value, so that it differs from an
// empty cell's reading; null for an enumeration without members (an empty cell then).
template <NamedEnum E>
const EnumEntry<E>* TellingMember() {
    // Takes the first entry with a non-zero value. SampleCell writes its name and SampleValue
    // expects its value, and both agree because they ask this one function.
    for (const EnumEntry<E>& entry : EnumEntries<E>()) {
        if (entry.value != E{}) {
            return &entry;
        }
    }
    return nullptr;
}

// The cell written in column `c` and the value its member must then hold; each depends on
// `c`, so a cell that lands one column off never matches.
template <class Column>
std::string SampleCell(std::size_t c) {
    const std::string n = std::to_string(c);
    switch (Column::kKind) {
        case DataCellKind::Text: return "s" + n;
        // The cell holds a backslash and an `n` as two characters; the member must hold a real
        // line break, as SampleValue states.
        case DataCellKind::TextLine: return "a\\nb" + n;
        // The offset of 100 keeps the sample away from 0 in every column: column 0 gives 100,
        // column 7 gives 107.
        case DataCellKind::Int: return std::to_string(100 + c);
        // A half is exact in binary, so the parsed float and the expected one agree to the last
        // digit: column 3 is "3.5".
        case DataCellKind::Float: return n + ".5";
        // Bool, colour and enum samples do not vary with `c`. A misplaced cell of these kinds is
        // found by Run instead, which compares the other members with those of the key-only row.
        case DataCellKind::Bool: return "True";
        case DataCellKind::Vector2: return "(1.5, " + n + ")";
        case DataCellKind::Vector3: return "(1.5, 2, " + n + ")";
        case DataCellKind::Color: return "#FF0000FF";
        case DataCellKind::TextArray: return "a&b" + n;
        case DataCellKind::Vector2Array: return "(1, 2)&(3, " + n + ")";
        // Filled although no member takes it, to show that text in such a column disturbs no other
        // member.
        case DataCellKind::Unkept: return "u" + n;
        case DataCellKind::Enum:
            // The switch is compiled for every kind of column, and TellingMember accepts only
            // enumerations. Without this inner test the template would not compile for the other
            // kinds.
            if constexpr (Column::kKind == DataCellKind::Enum) {
                const auto* member = TellingMember<typename Column::Value>();
                return member != nullptr ? std::string(member->name) : std::string();
            }
    }
    return {};
}

// The parsed counterpart of SampleCell. The two must change together: each branch here is what the
// reader has to make of the cell written there for the same `c`.
template <class Column>
typename Column::Value SampleValue(std::size_t c) {
    using Value = typename Column::Value;
    const float f = static_cast<float>(c);
    // Decided by kind and ahead of the type tests, because a text line is a string too and would
    // otherwise be expected as "s" and the column number.
    if constexpr (Column::kKind == DataCellKind::TextLine) {
        return "a\nb" + std::to_string(c);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return "s" + std::to_string(c);
    } else if constexpr (std::is_same_v<Value, int>) {
        return 100 + static_cast<int>(c);
    } else if constexpr (std::is_same_v<Value, float>) {
        return f + 0.5f;
    } else if constexpr (std::is_same_v<Value, bool>) {
        return true;
    } else if constexpr (NamedEnum<Value>) {
        const auto* member = TellingMember<Value>();
        // An enumeration with no telling member got an empty cell, so its zero value is expected.
        return member != nullptr ? member->value : Value{};
    } else if constexpr (std::is_same_v<Value, engine::Vector2>) {
        return {1.5f, f};
    } else if constexpr (std::is_same_v<Value, engine::Vector3>) {
        return {1.5f, 2.0f, f};
    } else if constexpr (std::is_same_v<Value, engine::Color>) {
        return {1.0f, 0.0f, 0.0f, 1.0f};
    } else if constexpr (std::is_same_v<Value, std::vector<std::string>>) {
        return {"a", "b" + std::to_string(c)};
    } else {
        // The remaining type is the list of Vector2: "(1, 2)&(3, 4)" in column 4 must give two
        // points, the second being (3, 4).
        return {{1.0f, 2.0f}, {3.0f, f}};
    }
}

// A value as text, so that the members of a record compare column by column at run time.
std::string Describe(const std::string& v) { return "\"" + v + "\""; }
std::string Describe(int v) { return std::to_string(v); }
// std::to_string prints six decimals, so 3.5 becomes "3.500000"; differences below that would not
// show, and the samples have none.
std::string Describe(float v) { return std::to_string(v); }
std::string Describe(bool v) { return v ? "True" : "False"; }
std::string Describe(const engine::Vector2& v) { return "(" + Describe(v.x) + ", " + Describe(v.y) + ")"; }
std::string Describe(const engine::Vector3& v) {
    return "(" + Describe(v.x) + ", " + Describe(v.y) + ", " + Describe(v.z) + ")";
}
std::string Describe(const engine::Color& v) {
    return "RGBA(" + Describe(v.r) + ", " + Describe(v.g) + ", " + Describe(v.b) + ", " + Describe(v.a) + ")";
}
template <NamedEnum E>
std::string Describe(E v) {
    // Compared by number, so no name is needed for a value outside the enumeration's entries.
    return "member " + std::to_string(static_cast<int>(v));
}
// The overloads for the element types have to stand above this template. They live in this unnamed
// namespace while the elements are std or engine types, so argument-dependent lookup would not
// find later ones.
template <class T>
std::string Describe(const std::vector<T>& list) {
    std::string out = "[";
    for (const T& item : list) {
        out += Describe(item) + ";";
    }
    return out + "]";
}

// Tests one table type with a row for each column. The record's column tuple supplies everything:
// the number of cells, the samples, the names for messages and the way to read each member back.
template <class Table>
class ColumnCheck {
public:
    using Record = std::remove_cvref_t<decltype(std::declval<Table>().DataList().front())>;
    using Columns = std::remove_cvref_t<decltype(Record::Columns())>;
    static constexpr std::size_t kCount = std::tuple_size_v<Columns>;
    using Texts = std::array<std::string, kCount>;

    // First compares the packer's schema with the declaration, then reads a row with only the key
    // and one row for each filled column. For a filled column c, members 0 and c must hold their
    // samples, and every other member must equal its reading from the key-only row.
    static void Run(std::string_view record) {
        SCOPED_TRACE(std::string(record));
        ExpectPackerListsTheDeclaration(record, std::make_index_sequence<kCount>());
        const Texts cells = Samples(std::make_index_sequence<kCount>(), true);
        const Texts values = Samples(std::make_index_sequence<kCount>(), false);
        // kCount is no column's index, so nothing but the key is filled. This row serves as the
        // baseline, which spares the test any assumption about what an empty cell reads as.
        const std::optional<Texts> keyOnly = ReadRow(cells, kCount);
        ASSERT_TRUE(keyOnly.has_value()) << "a row of its key alone must be kept";
        for (std::size_t c = 0; c < kCount; ++c) {
            const std::optional<Texts> read = ReadRow(cells, c);
            ASSERT_TRUE(read.has_value()) << "the row with column " << Name(c) << " filled was dropped";
            for (std::size_t j = 0; j < kCount; ++j) {
                // The key is filled in every row, so member 0 is held to its sample each time. For
                // c == 0 the row is the key-only row again.
                if (j == 0 || j == c) {
                    EXPECT_EQ((*read)[j], values[j]) << Name(j) << " does not hold its own cell";
                } else {
                    EXPECT_EQ((*read)[j], (*keyOnly)[j]) << Name(j) << " changed when " << Name(c) << " was filled";
                }
            }
        }
    }

private:
    static std::string_view Name(std::size_t c) {
        // A tuple cannot be indexed at run time, so its names are expanded into an array first and
        // `c` picks from that.
        return std::apply([c](const auto&... column) { return std::array{column.Name...}[c]; }, Record::Columns());
    }

    // Every column's sample: the cells as written, or the values their members must hold.
    template <std::size_t... I>
    static Texts Samples(std::index_sequence<I...>, bool asCells) {
        return {asCells ? SampleCell<std::tuple_element_t<I, Columns>>(I) : SampleText<std::tuple_element_t<I, Columns>>(I)...};
    }

    template <class Column>
    static std::string SampleText(std::size_t c) {
        // Gives the same empty text as MemberText does for such a column, so the comparison in Run
        // holds for it without a member to read.
        if constexpr (Column::kKind == DataCellKind::Unkept) {
            return {};
        } else {
            return Describe(SampleValue<Column>(c));
        }
    }

    // The members of the record read from the key's cell and the cell of column `filled`
    // (every other cell empty), as text; nullopt when the row is dropped.
    static std::optional<Texts> ReadRow(const Texts& cells, std::size_t filled) {
        std::string row;
        for (std::size_t c = 0; c < kCount; ++c) {
            // Every cell after the first brings its own separator, so the row has the full column
            // count however few cells are filled. With three text columns and column 1 filled the
            // row is "s0|s1|".
            row += (c == 0 ? "" : "|") + (c == 0 || c == filled ? cells[c] : std::string());
        }
        // A new table for each row, so Total() counts this row alone.
        Table table;
        table.LoadText(row);
        if (table.Total() != 1) {
            return std::nullopt;
        }
        const Record& record = table.DataList().front();
        // Expands the column tuple into one MemberText call per column, in declaration order, so
        // index j of the result is column j. The parameters are const references, hence the
        // remove_cvref_t before the type is used as a template argument.
        return std::apply(
            [&](const auto&... column) { return Texts{MemberText<std::remove_cvref_t<decltype(column)>>(record)...}; },
            Record::Columns());
    }

    template <class Column>
    static std::string MemberText(const Record& record) {
        if constexpr (Column::kKind == DataCellKind::Unkept) {
            return {};
        } else {
            return Describe(Column::Get(record));
        }
    }

    template <std::size_t... I>
    static void ExpectPackerListsTheDeclaration(std::string_view record, std::index_sequence<I...>) {
        const DataTableSchema* schema = FindDataTableSchema(record);
        ASSERT_NE(schema, nullptr);
        // Ends the helper on a mismatch, since the loop below indexes both lists by the same `c`.
        // Run itself goes on to the row checks.
        ASSERT_EQ(schema->Columns.size(), kCount);
        const std::array<DataColumnSchema, kCount> declared = ColumnSchemas<Record>();
        for (std::size_t c = 0; c < kCount; ++c) {
            EXPECT_EQ(schema->Columns[c].Name, declared[c].Name);
            EXPECT_EQ(schema->Columns[c].Kind, declared[c].Kind) << declared[c].Name;
        }
    }
};

}  // namespace

template <class Table>
class TableColumns : public ::testing::Test {};

using Tables = ::testing::Types<AbilityInfoTable, AccLevelInfoTable, BuffInfoTable, ChallengeInfoTable, CharAnimInfoTable, CharInfoTable, CharLvInfoTable, CharSlotInfoTable, CharStatUpInfoTable, CharSubInfoTable, CollectionInfoTable, CommonInfoTable, DifficultyInfoTable, DifficultyStageInfoTable, EnemyInfoTable, FireInfoTable, GachaInfoTable, ItemInfoTable, ItemShieldInfoTable, ItemSubInfoTable, LiveInfoTable, LiveRequestInfoTable, MapInfoTable, MapItemInfoTable, MapItemPresetInfoTable, MapItemSubInfoTable, MapKeyInfoTable, MapPresetInfoTable, MapSubInfoTable, MonsterInfoTable, MonsterLvInfoTable, MsgInfoTable, ProjectileInfoTable, RandMobInfoTable, ShellInfoTable, ShopInfoTable, SkillInfoTable, SkinInfoTable, SoundInfoTable, SpineInfoTable, SpriteInfoTable, StageInfoTable, StageKeyInfoTable, TextDataTable, TraningInfoTable, TraningStatInfoTable, TutorialInfoTable, UpgradeJobInfoTable, WeaponInfoTable, WeaponMasteryInfoTable>;

// googletest calls GetName for each type of the suite and puts the result in the test's name, so a
// failure shows the record's name and not a position in the list.
class TableName {
public:
    template <class Table>
    static std::string GetName(int) {
        return Table().RecordName();
    }
};

TYPED_TEST_SUITE(TableColumns, Tables, TableName);

// Instantiated once for each type in `Tables`; a new record type is tested only after it is added
// to that list.
TYPED_TEST(TableColumns, EachColumnReadsItsOwnCellIntoItsOwnMember) {
    ColumnCheck<TypeParam>::Run(TypeParam().RecordName());
}

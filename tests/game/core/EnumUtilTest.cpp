/*
 * Checks the name and value tables that ONAIR_ENUM builds along with an enumeration, and the
 * looser text parser on top of them. The sample enumerations cover negative, shared, implicit and
 * extreme values, a trailing comma and no members at all. Some checks are static_asserts, so a
 * table that can no longer be evaluated by the compiler breaks the build before a test runs.
 */
#include "core/EnumUtil.h"

#include <gtest/gtest.h>

namespace {

// Defense has no value of its own and gets 1, one more than Damage. Alias repeats the 3 of Health,
// so the table has 7 entries for 6 distinct values.
ONAIR_ENUM(eSample, None = -1, Damage = 0, Defense, Health = 3, Alias = 3, Big = 0x7FFFFFFF, Low = -5)
ONAIR_ENUM(eDense, A, B, C, D, )
ONAIR_ENUM(eFlags, Zero = 0, One = 1, Two = 2, Four = 4)
ONAIR_ENUM(eEmpty)

// The table is usable in constant expressions.
static_assert(EnumCount<eSample>() == 7);
static_assert(EnumCount<eEmpty>() == 0);
static_assert(EnumName(eDense::C) == "C");
static_assert(EnumFromName<eSample>("Health") == eSample::Health);
static_assert(static_cast<int>(eSample::Defense) == 1);

TEST(EnumUtil, DeclarationOrderAndValuesMatchTheCompiler) {
    const auto entries = EnumEntries<eSample>();
    ASSERT_EQ(entries.size(), 7u);
    const eSample expected[] = {eSample::None,  eSample::Damage, eSample::Defense, eSample::Health,
                                eSample::Alias, eSample::Big,    eSample::Low};
    const char* names[] = {"None", "Damage", "Defense", "Health", "Alias", "Big", "Low"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].value, expected[i]) << i;
        EXPECT_EQ(entries[i].name, names[i]) << i;
    }
}

TEST(EnumUtil, NamesOfValues) {
    EXPECT_EQ(EnumName(eSample::None), "None");
    EXPECT_EQ(EnumName(eSample::Alias), "Health");  // first declared member names a shared value
    EXPECT_EQ(EnumName(eSample::Low), "Low");
    EXPECT_EQ(EnumName(static_cast<eSample>(2)), "");
    // Where EnumName answers with an empty text, EnumToString falls back to the number.
    EXPECT_EQ(EnumToString(static_cast<eSample>(2)), "2");
    EXPECT_EQ(EnumToString(static_cast<eDense>(-1)), "-1");
    EXPECT_EQ(EnumToString(eDense::D), "D");
    // D is 3, so 4 is the first value past the end.
    EXPECT_FALSE(EnumIsDefined(static_cast<eDense>(4)));
    EXPECT_TRUE(EnumIsDefined(eSample::Big));
}

TEST(EnumUtil, FromNameIsExact) {
    EXPECT_EQ(EnumFromName<eSample>("Low"), eSample::Low);
    EXPECT_EQ(EnumFromName<eSample>("Alias"), eSample::Alias);
    EXPECT_EQ(EnumFromName<eSample>("low"), std::nullopt);
    EXPECT_EQ(EnumFromName<eSample>(" Low"), std::nullopt);
    EXPECT_EQ(EnumFromName<eSample>(""), std::nullopt);
    EXPECT_EQ(EnumFromName<eEmpty>("A"), std::nullopt);
}

TEST(EnumUtil, GetEnumArrayPutsNegativeValuesLast) {
    // This is the order of the values read as unsigned: 0, 1, 3, 3, 0x7FFFFFFF, then -5
    // (0xFFFFFFFB) and -1 (0xFFFFFFFF).
    const std::vector<eSample> expected = {eSample::Damage, eSample::Defense, eSample::Health, eSample::Alias,
                                           eSample::Big,    eSample::Low,     eSample::None};
    EXPECT_EQ(Util::GetEnumArray<eSample>(), expected);
    EXPECT_TRUE(Util::GetEnumArray<eEmpty>().empty());
}

TEST(EnumUtil, EnumParseTable) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Joined names are or-ed, so "One, Four" gives 1 | 4 = 5. One empty or unknown piece rejects
    // the whole text, and 2147483648 is one more than a 32-bit int holds.
    const Case cases[] = {
        {"Four", true, 4},
        {"  Two\t", true, 2},
        {"2", true, 2},          // a number with no member is still taken
        {"-1", true, -1},
        {"+4", true, 4},
        {" 7 ", true, 7},
        {"\xC2\xA0Two", true, 2},  // the platform's white space, not only ASCII blanks
        {"One, Four", true, 5},  // names joined by commas are or-ed
        {"One,Two", true, 3},
        {"one", false, 0},       // case-sensitive
        {"One,", false, 0},
        {"One,,Two", false, 0},
        {"Three", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"1.5", false, 0},
        {"2147483648", false, 0},
        {"+-1", false, 0},
        {"-", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at a member other than zero, so that a failed parse is seen to write 0 and not
        // merely to leave the variable alone.
        eFlags out = eFlags::Four;
        EXPECT_EQ(Util::EnumParse(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(static_cast<int>(out), c.value) << '"' << c.text << '"';
    }
}

}  // namespace

// The loader on real encrypted files: the line and row rules, the integrity check, and a
// file that passes its check but does not open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "engine/base/Log.h"
#include "data/records/CommonInfo.h"
#include "data/records/MapInfo.h"
#include "data/records/MapSubInfo.h"

namespace {

// Seals short row texts into a temporary resources folder, loads them through the tables' Load()
// and compares the keys, values and row counts that come out. A test writes its files first and
// calls files.Check() after them, because Check() installs only the codes recorded so far. The
// integrity flag DataParserError::Value is shared by all tables, so it is cleared before and after
// each test. The test of the log lines goes through LoadText() instead and needs no file.
class DataParserTest : public ::testing::Test {
protected:
    void SetUp() override { DataParserError::ResetForTests(); }
    void TearDown() override { DataParserError::ResetForTests(); }

    data_test::FixtureFiles files;
};

// One file text and what must be left of it: the keys in file order, and the value of the first
// row that was kept.
struct TextKeyCase {
    const char* name;
    const char* rows;
    std::vector<std::string> keys;
    float firstValue;
};

TEST_F(DataParserTest, ReadsLinesAndRowsOfATextKeyedFile) {
    const TextKeyCase cases[] = {
        {"single line without terminator", "A|1.5", {"A"}, 1.5f},
        {"line feeds", "A|1\nB|2\n", {"A", "B"}, 1.0f},
        {"carriage return and line feed", "A|1\r\nB|2\r\n", {"A", "B"}, 1.0f},
        {"carriage returns alone", "A|1\rB|2", {"A", "B"}, 1.0f},
        {"blank line between rows is dropped", "A|1\n\nB|2", {"A", "B"}, 1.0f},
        {"byte-order mark stays in the first key",
         "\xEF\xBB\xBF"
         "A|1\nB|2",
         {"\xEF\xBB\xBF"
          "A",
          "B"},
         1.0f},
        {"first of two rows with one key stays", "A|1\nA|2\nB|3", {"A", "B"}, 1.0f},
        {"short row dropped, long row keeps its first cells", "A\nB|2|more|cells", {"B"}, 2.0f},
        {"trailing bar adds an ignored cell", "A|3|", {"A"}, 3.0f},
        {"empty text key drops the row", "|1\nB|2", {"B"}, 2.0f},
    };
    for (const TextKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same record is written again on each pass, which replaces both the file and its
        // recorded code. Check() must therefore run again as well, or the new text would be
        // compared with the code of the previous case.
        files.Write("CommonInfo", c.rows);
        files.Check();
        CommonInfoTable table;
        EXPECT_TRUE(table.Load());
        EXPECT_EQ(table.Keys(), c.keys);
        ASSERT_FALSE(table.DataList().empty());
        EXPECT_FLOAT_EQ(table.DataList().front().Value, c.firstValue);
        EXPECT_EQ(table.GetData(c.keys.front())->CommonID(), c.keys.front());
    }
    // Dropped rows and repeated keys are matters of content, so none of these files raises the
    // integrity flag.
    EXPECT_FALSE(DataParserError::Value);
}

// The loader finds line ends eight or four units at a time: a line end at any place within such
// a group counts, and a unit that only holds a line-end byte (U+0A0D, U+0D0A, U+AC0A) does not.
TEST_F(DataParserTest, LineEndsAreFoundAtEveryPlaceAndOnlyAsWholeUnits) {
    // In UTF-8 these three characters contain no 0A or 0D byte; such a byte shows up only when the
    // text is held in 16-bit units.
    const std::string lookalikes = "\xE0\xA8\x8D\xE0\xB4\x8A\xEA\xB0\x8A";
    std::string rows;
    std::vector<std::string> keys;
    const char* ends[] = {"\n", "\r\n", "\r"};
    // The growing key moves the line end along: counted from the start of its own line it is unit
    // 3 for length 1, unit 4 for length 2 and unit 8 for length 3, whose key carries the three
    // lookalikes.
    for (int length = 1; length <= 17; ++length) {
        keys.push_back(std::string(static_cast<std::size_t>(length), 'k') + (length % 3 == 0 ? lookalikes : ""));
        // Length 1 ends in "\r\n", length 2 in "\r" and length 3 in "\n", so all three endings are
        // mixed in one text.
        rows += keys.back() + "|" + std::to_string(length) + ends[length % 3];
    }
    files.Write("CommonInfo", rows);
    files.Check();
    CommonInfoTable table;
    EXPECT_TRUE(table.Load());
    EXPECT_EQ(table.Keys(), keys);
    ASSERT_EQ(table.DataList().size(), keys.size());
    EXPECT_FLOAT_EQ(table.DataList().back().Value, 17.0f);
}

TEST_F(DataParserTest, EmptyIntegerKeyIsKeyZeroAndAMalformedVectorDropsItsRow) {
    // The first row starts with a bar, so its key cell is empty. An integer key reads that as 0
    // and keeps the row, unlike a text key.
    files.Write("MapInfo", "|m0|p|1|2\n7|m7|p|3|4");
    files.Write("MapSubInfo", "bad|(1, x)|True|p|1\nbare|1, 2|True|p|1\ngood|(1, 2)|False|p|2");
    files.Check();

    MapInfoTable maps;
    ASSERT_TRUE(maps.Load());
    EXPECT_EQ(maps.Keys(), (std::vector<int>{0, 7}));
    EXPECT_EQ(maps.GetData(0)->MapId(), "m0");

    MapSubInfoTable subs;
    ASSERT_TRUE(subs.Load());
    EXPECT_EQ(subs.Keys(), (std::vector<std::string>{"bare", "good"}));
    EXPECT_FLOAT_EQ(subs.GetData("bare")->Center.x, 0.0f) << "a vector without parentheses reads as zero";
    EXPECT_FLOAT_EQ(subs.GetData("good")->Center.y, 2.0f);
}

TEST_F(DataParserTest, LogLinesCountRowsFromOneAsAnEditorShowsThem) {
    engine::LogCapture capture;
    engine::Log::ResetOnce();
    MapSubInfoTable subs;
    // Lines are counted from one but columns from zero: "two" is the fifth cell and is reported as
    // column 4. A bad number leaves its row in the table, while a bad vector removes it, hence the
    // total of 2.
    subs.LoadText("good|(1, 2)|False|p|2\nbadcell|(1, 2)|False|p|two\nbadrow|(1, x)|True|p|1");
    EXPECT_EQ(subs.Total(), 2);
    EXPECT_TRUE(capture.Contains("Data/MapSubInfo line 2 column 4")) << "the bad cell is on the second line";
    EXPECT_TRUE(capture.Contains("Data/MapSubInfo: row dropped at line 3")) << "the dropped row is on the third";
}

TEST_F(DataParserTest, KeysIsAFreshListAndDataListTheSameOne) {
    files.Write("CommonInfo", "A|1\nB|2");
    files.Check();
    CommonInfoTable table;
    ASSERT_TRUE(table.Load());
    // Keys() returns a list of its own, so the added entry stays out of the table. DataList()
    // refers to the table's own rows and GetData() points into them, so neither may be used after
    // the table is gone.
    std::vector<std::string> keys = table.Keys();
    keys.push_back("changed");
    EXPECT_EQ(table.Keys().size(), 2u);
    EXPECT_EQ(&table.DataList(), &table.DataList());
    EXPECT_EQ(table.GetData("B"), &table.DataList()[1]);
    EXPECT_EQ(table.GetData(""), nullptr);
    EXPECT_FALSE(table.Valid("C"));
}

TEST_F(DataParserTest, MissingOrEmptyFileIsAnEmptyTableWithoutError) {
    // The empty text is recorded with its code, and MapInfo is not written at all. Load() returns
    // false for both, as it does for a damaged file; only the flag tells the two situations apart.
    files.WriteStored("CommonInfo", "");
    files.Check();
    CommonInfoTable empty;
    EXPECT_FALSE(empty.Load());
    MapInfoTable missing;
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(empty.Total(), 0);
    EXPECT_EQ(missing.Total(), 0);
    EXPECT_FALSE(DataParserError::Value);
}

TEST_F(DataParserTest, FileThatFailsOrPassesItsCheckWithoutOpeningLeavesItsTableEmptyAndRaisesTheFlag) {
    struct Case {
        const char* name;
        void (*write)(data_test::FixtureFiles&);
    };
    const Case cases[] = {
        {"one character changed",
         [](data_test::FixtureFiles& f) {
             std::string stored = f.Write("CommonInfo", "A|1", false);
             stored[3] = stored[3] == 'A' ? 'B' : 'A';
             f.WriteStored("CommonInfo", stored, false);
             f.Write("MapInfo", "1|m|p|1|1");
         }},
        {"no expected code for the record type",
         [](data_test::FixtureFiles& f) {
             f.Write("CommonInfo", "A|1", false);
             f.Write("MapInfo", "1|m|p|1|1");
         }},
        {"passes its check but is no Base64",
         [](data_test::FixtureFiles& f) {
             // The code of this text is recorded as the right one, so the check passes, and the
             // failure comes from the asterisk, which is outside the Base64 alphabet.
             f.WriteStored("CommonInfo", "not*base64");
             f.Write("MapInfo", "1|m|p|1|1");
         }},
        {"passes its check but does not decrypt",
         [](data_test::FixtureFiles& f) {
             // This is well-formed Base64 for sixteen bytes, so it gets past the decoding that
             // stops the case above and fails one step later.
             f.WriteStored("CommonInfo", "AAAAAAAAAAAAAAAAAAAAAA==");
             f.Write("MapInfo", "1|m|p|1|1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has raised the flag; without this reset a case that failed to raise it
        // would still pass.
        DataParserError::ResetForTests();
        // A folder for each case takes over as the resources root, so no file or code is carried
        // into the next one.
        data_test::FixtureFiles own;
        c.write(own);
        own.Check();
        CommonInfoTable failed;
        EXPECT_FALSE(failed.Load());
        EXPECT_EQ(failed.Total(), 0);
        EXPECT_TRUE(DataParserError::Value);
        MapInfoTable next;
        EXPECT_TRUE(next.Load()) << "each table checks only its own file";
        EXPECT_EQ(next.Total(), 1);
    }
}

}  // namespace

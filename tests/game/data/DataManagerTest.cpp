// The registry: the whole build in order, a tampered file found at start-up, restarts.

#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "data/TableSchema.h"
#include "data/records/CommonInfo.h"
#include "data/records/EnemyInfo.h"
#include "data/records/SpriteInfo.h"
#include "data/records/TextData.h"
#include "data/records/TutorialInfo.h"

namespace {

// The registry and the damage flag are static and outlive a test, so both are reset before and
// after each one. TearDown runs before the members are destroyed, which means the tables are
// dropped while the fixture files still exist.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing the registry doesn't lower the flag, so each needs its own reset. Without this
        // one, a tampered file in one test would still count as damage in the next.
        DataParserError::ResetForTests();
        DataManager::Clear();
    }
    void TearDown() override {
        DataManager::Clear();
        DataParserError::ResetForTests();
    }

    // Three tables spread over the build order: first, second and last.
    void WriteGoodFiles() {
        // Write returns the file's stored form, and the sprite file's is kept so that a test can
        // damage a copy and later put the good one back. A text row is a key followed by twelve
        // language cells.
        files.Write("TextData", "txt_a|a|a|a|a|a|a|a|a|a|a|a|a");
        goodSprites = files.Write("SpriteInfo", "icon|Atlas_UI");
        files.Write("TutorialInfo", "1|txt_a|True|False|Shop|1.5");
    }

    data_test::FixtureFiles files;
    std::string goodSprites;
};

TEST_F(DataManagerTest, BuildsEveryTableAndHandsOutTheSameObjectPerType) {
    WriteGoodFiles();
    files.Check();
    // The first Find after a Clear builds the whole registry, so the files must be written before
    // it. Later calls return the same object, and the pointer is good only until the next Clear.
    SpriteInfoTable* sprites = DataManager::Find<SpriteInfoTable>();
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(DataManager::Find<SpriteInfoTable>(), sprites);
    EXPECT_EQ(sprites->GetData("icon")->Atlas(), "Atlas_UI");
    EXPECT_EQ(DataManager::Find<TutorialInfoTable>()->Total(), 1);
    // A missing file gives an empty table and leaves the flag down, unlike a damaged one. Null is
    // kept for types that the registry doesn't build.
    EXPECT_EQ(DataManager::Find<CommonInfoTable>()->Total(), 0) << "a missing file is an empty table";
    EXPECT_EQ(DataManager::Find<EnemyInfoTable>(), nullptr) << "never built";
    EXPECT_EQ(DataManager::CreateTables().size(), 48u);
    EXPECT_FALSE(DataParserError::Value);
}

// The texts load on a thread of their own beside the other tables: a damaged file is found
// the same way on either side.
TEST_F(DataManagerTest, TamperedFileIsEmptyRaisesTheFlagAndLaterTablesStillLoad) {
    for (const char* damaged : {"SpriteInfo", "TextData"}) {
        SCOPED_TRACE(damaged);
        DataManager::Clear();
        DataParserError::ResetForTests();
        // Each round writes its own set of files, so the damage from the first round can't reach
        // the second.
        data_test::FixtureFiles own;
        const std::string texts = own.Write("TextData", "txt_a|a|a|a|a|a|a|a|a|a|a|a|a");
        const std::string sprites = own.Write("SpriteInfo", "icon|Atlas_UI");
        own.Write("TutorialInfo", "1|txt_a|True|False|Shop|1.5");
        std::string tampered = damaged == std::string("TextData") ? texts : sprites;
        // The swap changes the character whatever it was: an 'x' becomes 'y' and anything else
        // becomes 'x'. Writing a fixed letter could leave the file intact if that letter was
        // already there.
        tampered[5] = tampered[5] == 'x' ? 'y' : 'x';
        own.WriteStored(damaged, tampered, false);
        own.Check();

        // The damaged table is still registered, with 0 rows, so Find's result can be used without
        // a null check. TutorialInfo comes last in the build, and its single row shows that
        // loading went on past the damage.
        EXPECT_EQ(DataManager::Find<TextDataTable>()->Total(), damaged == std::string("TextData") ? 0 : 1);
        EXPECT_EQ(DataManager::Find<SpriteInfoTable>()->Total(), damaged == std::string("SpriteInfo") ? 0 : 1);
        EXPECT_EQ(DataManager::Find<TutorialInfoTable>()->Total(), 1);
        EXPECT_TRUE(DataParserError::Value);
        DataManager::Clear();
    }
}

TEST_F(DataManagerTest, RestartRebuildsTheTablesAndKeepsTheFlag) {
    WriteGoodFiles();
    std::string tampered = goodSprites;
    tampered[5] = tampered[5] == 'x' ? 'y' : 'x';
    files.WriteStored("SpriteInfo", tampered, false);
    files.Check();
    ASSERT_EQ(DataManager::Find<SpriteInfoTable>()->Total(), 0);
    ASSERT_TRUE(DataParserError::Value);

    // The next start finds the file repaired: its table loads, and runs stay refused.
    files.WriteStored("SpriteInfo", goodSprites, false);
    // Without this, Find would return the table already built from the damaged file and the
    // repaired one would go unread. The registry is invalid until the next Find builds it again.
    DataManager::Clear();
    EXPECT_FALSE(DataManager::IsValid());
    EXPECT_EQ(DataManager::Find<SpriteInfoTable>()->Total(), 1);
    EXPECT_TRUE(DataParserError::Value);
}

// The registry's smaller files go through one shared buffer: a short file read after a long
// one holds only its own rows, and a damaged one after them still fails its check.
TEST_F(DataManagerTest, AShortFileAfterALongOneReadsOnlyItsOwnRows) {
    // The 300 rows come to over 100,000 characters against 13 for the sprite row. Anything left
    // over from the long file would show up as extra sprite rows or a longer atlas name, which the
    // row count and the exact comparison below would catch.
    std::string texts;
    for (int i = 0; i < 300; ++i) {
        texts += "txt_" + std::to_string(i);
        for (int language = 0; language < 12; ++language) texts += "|a longer line of text, row " + std::to_string(i);
        texts += "\n";
    }
    files.Write("TextData", texts);
    files.Write("SpriteInfo", "icon|Atlas_UI");
    std::string tutorials = files.Write("TutorialInfo", "1|txt_a|True|False|Shop|1.5");
    tutorials[5] = tutorials[5] == 'x' ? 'y' : 'x';
    files.WriteStored("TutorialInfo", tutorials, false);
    files.Check();

    EXPECT_EQ(DataManager::Find<TextDataTable>()->Total(), 300);
    const SpriteInfoTable* sprites = DataManager::Find<SpriteInfoTable>();
    ASSERT_EQ(sprites->Total(), 1);
    EXPECT_EQ(sprites->GetData("icon")->Atlas(), "Atlas_UI");
    EXPECT_EQ(DataManager::Find<TutorialInfoTable>()->Total(), 0);
    EXPECT_TRUE(DataParserError::Value);
}

TEST_F(DataManagerTest, BuildsTheTablesInTheRegistryOrder) {
    const auto tables = DataManager::CreateTables();
    const auto schemas = DataTableSchemas();
    ASSERT_EQ(tables.size(), 48u);
    // Both lists are walked by the same index, so a table that is moved, added or removed in one
    // must be changed in the other too. The record name also fixes the path, "Data/" plus that
    // name, and the failure message counts tables from 1.
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto* table = dynamic_cast<const DataParserBase*>(tables[i].get());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->RecordName(), schemas[i].Record) << "table " << i + 1;
        EXPECT_EQ(table->BaseFileName(), "Data/" + std::string(schemas[i].Record));
    }
}

TEST_F(DataManagerTest, RegistryWithoutTablesFindsNothing) {
    // An explicit load of nothing counts as a finished load: Find answers null and doesn't start
    // the usual build. TearDown clears this state again, so the next test gets its full registry.
    DataManager::Inst()->Load({});
    EXPECT_EQ(DataManager::Find<TextDataTable>(), nullptr);
}

}  // namespace

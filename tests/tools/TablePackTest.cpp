// The table packer as the build runs it: its files load through the game's own loader,
// and bad sources stop the build with the place of the fault.

#include <gtest/gtest.h>

#include "support/CommandRun.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../game/data/DataTestSupport.h"
#include "data/TableIntegrity.h"
#include "data/records/CommonInfo.h"
#include "data/records/TextData.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using PackRun = testing_support::CommandRun;

// A test writes one text file per table with `Source`, runs the real packer with `Pack`, then
// checks its output, the packed files under `resources` or the generated `codes.h`. All of them
// lie in one temporary folder, so a `codes.h` from an earlier run stays until it is removed.
// `folder_` is declared before `dir_` because the constructor takes the path from it.
class TablePackTest : public ::testing::Test {
protected:
    TablePackTest() : dir_(folder_.path()) { fs::create_directories(dir_ / "tables"); }

    // The record name becomes the file name, which is how the packer knows the table. Binary mode
    // keeps carriage returns and odd bytes as the test wrote them, which several cases depend on.
    // Writing a record again replaces its text.
    void Source(const std::string& record, const std::string& text) {
        std::ofstream(dir_ / "tables" / (record + ".txt"), std::ios::binary) << text;
    }

    PackRun Pack() { return Pack(dir_ / "tables"); }
    // `val1` is the checker value that goes into `codes.h` and masks the record names there.
    // `cellsOnly` leaves out the checks between tables, for sources whose rows refer to nothing
    // real. Tables without a source are no error in themselves, so a test supplies only those it
    // needs.
    PackRun Pack(const fs::path& tables, int val1 = 4321, bool cellsOnly = false) {
        const fs::path tool = fs::path(ONAIR_BINARY).parent_path() / "tools" / "tablepack" / "tablepack";
        const std::string command = tool.string() + " --tables " + tables.string() + " --resources " +
                                    (dir_ / "resources").string() + " --codes " + (dir_ / "codes.h").string() +
                                    " --val1 " + std::to_string(val1) + (cellsOnly ? " --cells-only 1" : "") + " 2>&1";
        return testing_support::RunCommand(command);
    }

    // The code the packer reported for a record ("<Record>\t<n> rows\tcode <code>").
    static std::int32_t ReportedCode(const std::string& output, const std::string& record) {
        std::istringstream lines(output);
        std::string line;
        while (std::getline(lines, line)) {
            // The search is tied to position 0, so this is a test of how the line begins. The tab
            // is part of it so that a record whose name merely starts the same way is not taken.
            if (line.rfind(record + "\t", 0) == 0) {
                // The code is whatever follows the last space of the line. `std::stol` throws if
                // no number stands there.
                return static_cast<std::int32_t>(std::stol(line.substr(line.rfind(' ') + 1)));
            }
        }
        // The failure is recorded without ending the test, so the caller goes on with code 0.
        ADD_FAILURE() << "no code reported for " << record;
        return 0;
    }

    testing_support::TempFolder folder_{"tablepack"};
    fs::path dir_;
};

TEST_F(TablePackTest, PackedFilesLoadThroughTheGamesLoader) {
    // The source mixes what the packer has to cope with: a comment, an empty line, a carriage
    // return before the line end, and a percentage. The `@drop` row has an empty key, so the game
    // would drop it, and the mark says that this is meant. Only A and B may come out.
    Source("CommonInfo",
           "# constants for the test\n"
           "\n"
           "A|1.5\r\n"
           "@drop |2\n"
           "B|25%\n");
    // All twelve languages hold `{0}`, because the packer refuses a row whose placeholders differ
    // between them. The scripts are mixed so that the text is checked beyond ASCII on its way
    // through the loader.
    Source("TextData",
           "txt_hi|안녕 {0}|Hi {0}|やあ {0}|嗨 {0}|嗨 {0}|Hai {0}|Salut {0}|Hallo {0}|Привет {0}|หวัดดี {0}|Hola {0}|Oi "
           "{0}\n");
    const PackRun run = Pack();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // TutorialInfo got no source above, and its file must still exist with no bytes in it.
    EXPECT_TRUE(fs::exists(dir_ / "resources" / "Data" / "TutorialInfo")) << "a table without source is written empty";
    EXPECT_EQ(fs::file_size(dir_ / "resources" / "Data" / "TutorialInfo"), 0u);

    // The error flag is global, so it is cleared first; the check after loading then speaks for
    // this test alone. The root folder is global as well and is put back once the tables are read.
    DataParserError::ResetForTests();
    engine::Resources::SetRootFolder(dir_ / "resources");
    {
        // The loader is given the codes that this very run reported, so a packed file that does
        // not fit its code would not load. The list covers just the two tables read here and lasts
        // until the end of the block.
        DataParserChecker::ScopedList codes({{"CommonInfo", ReportedCode(run.output, "CommonInfo")},
                                             {"TextData", ReportedCode(run.output, "TextData")}});
        CommonInfoTable constants;
        ASSERT_TRUE(constants.Load());
        EXPECT_EQ(constants.Keys(), (std::vector<std::string>{"A", "B"}));
        // 25% is read as the fraction 0.25, not as 25.
        EXPECT_FLOAT_EQ(constants.GetData("B")->Value, 0.25f);
        TextDataTable texts;
        ASSERT_TRUE(texts.Load());
        EXPECT_EQ(texts.GetData("txt_hi")->Rus, "Привет {0}");
    }
    engine::Resources::ResetForTests();
    EXPECT_FALSE(DataParserError::Value);

    std::ifstream header(dir_ / "codes.h");
    std::stringstream text;
    text << header.rdbuf();
    EXPECT_NE(text.str().find("kVal1 = 4321"), std::string::npos);
    // CommonInfo was packed in this run, so its name would be found here if the header held it in
    // plain letters.
    EXPECT_EQ(text.str().find("CommonInfo"), std::string::npos) << "record names are held masked";
}

// The full rows of the row-reader tests, one per record type: the packer's column lists
// accept every one of them, so its checks read each column as the game's reader does. The
// rows name nothing in each other, so the checks across tables are left out.
TEST_F(TablePackTest, ColumnListsAcceptTheFullRowOfEveryRecordType) {
    // These sources come from the repository, not from the temporary folder; only the output goes
    // there.
    const PackRun run = Pack(fs::path(ONAIR_SOURCE_DIR) / "tests" / "tools" / "fixtures" / "FullRows", 4321, true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    std::string line;
    int tables = 0;
    while (std::getline(lines, line)) {
        // Every line of the output has to report a table of one row, so a warning or any other
        // line fails the test as well. That also makes the number of lines the number of tables.
        EXPECT_NE(line.find("\t1 rows\t"), std::string::npos) << line;
        ++tables;
    }
    // The count catches a table that is left out without a word. It has to change, together with
    // the fixtures, when a table is added or removed.
    EXPECT_EQ(tables, 48);
}

// A checker value equal to a unit of a record name masks that unit to zero; the
// compiled list must still hold the whole name.
TEST_F(TablePackTest, MaskedNamesKeepTheirLengthWhenAUnitMasksToZero) {
    Source("TextData", "t|a|b|c|d|e|f|g|h|i|j|k|l\n");
    // The first letter of TextData is chosen as the checker value, so the very first unit of the
    // masked name becomes zero. That is the hardest place for it, since nothing comes before the
    // zero.
    const int val1 = 'T';
    const PackRun run = Pack(dir_ / "tables", val1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream header(dir_ / "codes.h");
    std::stringstream text;
    text << header.rdbuf();
    const std::string codes = text.str();
    const std::string open = "std::u16string_view(u\"";
    // The first name in the header is taken and must turn out to be TextData.
    const std::size_t at = codes.find(open);
    ASSERT_NE(at, std::string::npos) << codes;
    // The search for the closing quote starts behind the opening text. Inside the literal there
    // are only escapes, so the next quote ends it.
    const std::size_t quote = codes.find('"', at + open.size());
    const std::string units = codes.substr(at + open.size(), quote - at - open.size());
    std::u16string name;
    // Each unit is written as six characters, a backslash, a `u` and four hex digits, and the
    // digits start two characters in. TextData has 8 units, so 48 characters are read, the first
    // six being the escape of zero.
    for (std::size_t i = 0; i + 6 <= units.size(); i += 6) {
        name.push_back(static_cast<char16_t>(std::stoi(units.substr(i + 2, 4), nullptr, 16)));
    }
    // Without a length, a view made from a pointer ends at the first zero unit, and here that
    // would leave an empty name.
    ASSERT_EQ(codes.substr(quote, 5), "\", 8)") << "the length is written out";
    EXPECT_EQ(name.front(), u'\0');
    // The expected name comes from the game's own masking with the same value, so the header and
    // the game are held to one rule.
    EXPECT_EQ(name, TableIntegrity::MaskName(u"TextData", val1));
}

TEST_F(TablePackTest, BadSourcesStopTheBuildWithTheirPlace) {
    struct Case {
        const char* name;
        const char* record;
        const char* text;
        // A fragment of the output. Many of them begin with the file or line, so the place is
        // checked along with the fault.
        const char* message;
    };
    const Case cases[] = {
        {"short row", "CommonInfo", "A|1\nB\n", "CommonInfo.txt:2: the game would drop this row: 1 cells"},
        {"duplicate key", "CommonInfo", "A|1\nA|2\n", ":2: the game would drop this row: duplicate key A"},
        {"empty text key", "SoundInfo", "|clip\n", "empty key"},
        {"empty member key beside the member of value 0", "AbilityInfo", "|txt_a|icon_a\nDamage|txt_b|icon_b\n",
         "AbilityInfo.txt:1: the game would read OptionType \"\": an empty key"},
        {"malformed vector", "MapSubInfo", "m|(1, x)|True|p|1\n", "malformed vector"},
        {"number that reads as 0", "CommonInfo", "A|one\n", "Value \"one\": not a number"},
        {"misspelled member", "TutorialInfo", "1|txt|True|False|Shops|1\n", "Point \"Shops\": no member"},
        {"vector without parentheses", "MapSubInfo", "m|1, 2|True|p|1\n", "in parentheses"},
        {"colour that reads as transparent black", "MapKeyInfo", "k|f|1|Rain|True|False|#GG0000\n",
         "VignetteColor \"#GG0000\": not a colour"},
        {"drop mark on a good row", "CommonInfo", "@drop A|1\n", "marked @drop, but the game would keep"},
        {"unknown table", "NoSuchInfo", "A|1\n", "no data table is named NoSuchInfo"},
        {"carriage return inside a row", "CommonInfo", "A|1\rB|2\n", ":1: a carriage return inside a line"},
        {"table the game never reads", "EnemyInfo", "A|1\n", "never reads"},
        {"placeholder missing in one language", "TextData",
         "txt_x|{0}개|{0} items|{0}個|{0}個|{0}个|{0} item|{0} objets|{0} Stück|{0} шт.|{0} ชิ้น|{0} objetos|itens\n",
         "text txt_x: column Prt has placeholders none, column Kor has {0}"},
        {"extra placeholder in one language", "TextData", "txt_y|{0}|{0}|{0}|{0}|{0}|{0}|{0} {1}|{0}|{0}|{0}|{0}|{0}\n",
         "column Frc has placeholders {0}, {1}"},
        {"placeholder with a space the formatter accepts", "TextData",
         "txt_s|{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0 }|{0}|{0}|{0}|x\n", "column Prt has placeholders none, column Kor has {0}"},
        {"placeholder index past what the formatter reads", "TextData",
         "txt_o|{4294967296}|{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}\n",
         "column Kor has a placeholder index of more than six digits"},
        {"bar inside a text shifts the later columns", "TextData",
         "txt_b|안녕|Hello | world|やあ|嗨|嗨|Hai|Salut|Hallo|Привет|หวัดดี|Hola|Oi\n",
         ":1: 14 cells, the table has 13 columns; the extra cells \"Oi\" would be ignored"},
        {"extra cells in a row marked @drop that the game keeps", "CommonInfo", "@drop A|1|2\n",
         "marked @drop, but the game would keep"},
        {"bytes that are not UTF-8", "CommonInfo", "A|1\n# fine\nB\xC3|2\n", "CommonInfo.txt:3: not valid UTF-8 at byte 2"},
        {"keys that differ only in bad bytes", "SoundInfo", "k\xFF|a\nk\xFE|b\n", ":1: not valid UTF-8 at byte 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the table of the case before would still be packed and could supply the
        // failure.
        fs::remove_all(dir_ / "tables");
        fs::create_directories(dir_ / "tables");
        Source(c.record, c.text);
        const PackRun run = Pack();
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // No case here succeeds, so no earlier run can have left this file. If it exists, the
        // packer wrote it in spite of the fault.
        EXPECT_FALSE(fs::exists(dir_ / "codes.h")) << "nothing is written on error";
    }
}

// A row of `columns` cells from the first cells given, the rest empty.
std::string Padded(std::vector<std::string> cells, std::size_t columns) {
    // Missing cells are added empty. More cells than `columns` would be cut off without notice, so
    // the count given has to be that of the whole table.
    cells.resize(columns);
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        row += (i == 0 ? "" : "|") + cells[i];
    }
    // The line end is included, so rows can be joined by simply adding them.
    return row + "\n";
}

TEST_F(TablePackTest, ReferencesToMissingRowsAndFirePatternCyclesStopTheBuild) {
    // A weapon with its item, pattern, projectile and shell; a chest and a shop row of it.
    // Projectile P2 fires pattern F3 when it ends.
    std::vector<std::string> followUp(52);
    // The row needs its id in cell 0, and cells 50 and 51 near its end: the first switches the
    // follow-up fire on, the second names its pattern. Setting them by index avoids a long list of
    // empty cells.
    followUp[0] = "P2";
    followUp[50] = "True";
    followUp[51] = "F3";
    // The references form a chain that ends: the gun fires F1 and F2, F2 fires P2, P2 starts F3,
    // and F3 fires P1, which starts nothing. The shell is stored as SHELL_A while the weapon says
    // `shell_a`, since these keys are looked up in upper case. Any row added here must keep the
    // set valid, as every case below starts from it.
    const std::map<std::string, std::string> good = {
        {"TextData", "txt_gun|총|Gun|銃|槍|枪|Senjata|Arme|Waffe|Ружьё|ปืน|Arma|Arma\n"},
        {"ItemInfo", Padded({"gun", "txt_gun", "Normal", "Weapon", "AR", "True"}, 35)},
        {"WeaponInfo", Padded({"gun", "AR", "AR", "shell_a", "", "", "", "", "", "", "", "", "0", "0", "10", "0.1", "1",
                               "500", "0", "0", "30", "30", "90", "None", "0", "0", "0", "1", "F1", "F2"},
                              42)},
        {"FireInfo", Padded({"1", "F1", "1", "False", "BoneGun1", "(0, 0, 0)", "False", "0", "0", "P1", "1"}, 12) +
                         Padded({"2", "F2", "1", "False", "BoneGun1", "(0, 0, 0)", "False", "0", "0", "P2", "1"}, 12) +
                         Padded({"3", "F3", "1", "False", "Center", "(0, 0, 0)", "False", "0", "0", "P1", "1"}, 12)},
        {"ProjectileInfo", Padded({"P1", "Normal", "img"}, 52) + Padded(followUp, 52)},
        {"ShellInfo", "SHELL_A|ShootBounce|shell||1|0\n"},
        {"GachaInfo", "1|box|n|gun|1|1\n"},
        {"ShopInfo", Padded({"s1", "Chest", "1", "txt_gun", "", "", "", "None", "False", "None", "0", "", "Gold", "100", "0",
                             "box", "1", "0", "0", "", "", "gun", "1"},
                            41)},
    };
    // Works on a copy and changes the first match only, so `from` has to be long enough to hit the
    // row that is meant. If it is not found, the test fails; otherwise a change to the good rows
    // could leave a case testing unbroken data.
    const auto replace = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string record;
        std::string text;  // replaces the good source of the record
        const char* message;
    };
    // In the cycle case F3 is found by its "Center" cell, which no other pattern has, and is made
    // to fire P2, which starts F3 again. In the gap case F1 gets a shot 3 beside its shot 1, so 2
    // is missing; renumbering F3's single shot to 2 leaves it without a 1. Renaming the weapon row
    // to "rifle" breaks nothing in that row itself, so the fault is placed at the item that still
    // needs a weapon called gun.
    const Case cases[] = {
        {"weapon without its pattern", "WeaponInfo", replace(good.at("WeaponInfo"), "|F1|", "|F9|"),
         "WeaponInfo.txt:1: FireID \"F9\": no FireInfo pattern of that id"},
        {"weapon without any pattern", "WeaponInfo", replace(good.at("WeaponInfo"), "|F1|", "||"),
         "FireID \"\": names no FireInfo row, and this row needs one"},
        {"gun item without its weapon row", "WeaponInfo", replace(good.at("WeaponInfo"), "gun|AR", "rifle|AR"),
         "ItemInfo.txt:1: Weapon item gun has no WeaponInfo row of its id"},
        {"weapon without its shell", "WeaponInfo", replace(good.at("WeaponInfo"), "shell_a", "shell_b"),
         "ShellResource \"shell_b\": no ShellInfo row of that id (keys are looked up in upper case)"},
        {"pattern without its projectile", "FireInfo", replace(good.at("FireInfo"), "|P2|", "|P9|"),
         "FireInfo.txt:2: ProjectileID \"P9\": no ProjectileInfo row"},
        {"follow-up fire without its pattern", "ProjectileInfo", replace(good.at("ProjectileInfo"), "True|F3", "True|F8"),
         "ProjectileInfo.txt:2: ExAddFireID \"F8\": no FireInfo pattern"},
        {"follow-up fire switched on without a pattern", "ProjectileInfo",
         replace(good.at("ProjectileInfo"), "True|F3", "True|"), "ExAddFireID \"\": names no FireInfo row"},
        {"pattern that fires itself again", "FireInfo", replace(good.at("FireInfo"), "|Center|(0, 0, 0)|False|0|0|P1|",
                                                                  "|Center|(0, 0, 0)|False|0|0|P2|"),
         "fire pattern F3 fires itself again through its projectiles: F3 -> F3"},
        {"pattern with a gap in its shot numbers", "FireInfo",
         good.at("FireInfo") + Padded({"4", "F1", "3", "False", "BoneGun1", "(0, 0, 0)", "False", "0", "0", "P1", "1"}, 12),
         "FireInfo.txt:1: fire pattern F1 has no shot number 2"},
        {"pattern numbered from 2", "FireInfo",
         replace(good.at("FireInfo"), "3|F3|1|", "3|F3|2|"), "fire pattern F3 has no shot number 1"},
        {"chest naming a missing item", "GachaInfo", "1|box|n|gun|1|1\n2|box|n|sword|1|1\n",
         "GachaInfo.txt:2: ItemID \"sword\": no ItemInfo row"},
        {"shop row naming a missing chest", "ShopInfo", replace(good.at("ShopInfo"), "|box|", "|crate|"),
         "GachaID \"crate\": no GachaInfo chest of that id"},
        {"shop row naming a missing item", "ShopInfo", replace(good.at("ShopInfo"), "|gun|1", "|sword|1"),
         "Item1ID \"sword\": no ItemInfo row"},
        {"item naming a missing text", "ItemInfo", replace(good.at("ItemInfo"), "txt_gun", "txt_sword"),
         "Name \"txt_sword\": no TextData row"},
    };
    // The folder is emptied first, so the packer sees exactly the tables of the map and nothing
    // from the case before.
    const auto write = [this](const std::map<std::string, std::string>& sources) {
        fs::remove_all(dir_ / "tables");
        fs::create_directories(dir_ / "tables");
        for (const auto& [record, text] : sources) {
            Source(record, text);
        }
    };

    // The unbroken set has to pass first. Only then does a failure below come from the one thing a
    // case changed.
    write(good);
    const PackRun clean = Pack();
    ASSERT_EQ(clean.exitCode, 0) << clean.output;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> sources = good;
        // The text of the case replaces the whole source of its record; the other tables keep
        // their good rows.
        sources[c.record] = c.text;
        write(sources);
        // The clean run above did write this file, so it has to go, or the check that a faulty run
        // writes nothing would find the old one.
        fs::remove(dir_ / "codes.h");
        const PackRun run = Pack();
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(dir_ / "codes.h"));
    }
}

// A small world that names itself consistently: one monster with its look, level and
// text, one stage with its map and wave, one character with its skin, one difficulty.
// Each case breaks one reference; the build stops at the place of the reference.
TEST_F(TablePackTest, BrokenReferencesBetweenTablesStopTheBuildWithTheirPlace) {
    using data_test::Row;
    // `Row` takes the column count and the cells by index and, unlike `Padded`, adds no line end.
    // Two things are set up for the cases: b1 is a boss, because a stage can end only if its last
    // wave holds a boss or an elite; and s3 has a key row but no waves, which is accepted as long
    // as no difficulty leads to it. Difficulty 1 offers s1 alone, for play counts from 0 up to
    // 9999999.
    std::map<std::string, std::string> world = {
        {"TextData", "txt_m|m|m|m|m|m|m|m|m|m|m|m|m\ntxt_s|s|s|s|s|s|s|s|s|s|s|s|s\ntxt_d|d|d|d|d|d|d|d|d|d|d|d|d\n"
                     "txt_c|c|c|c|c|c|c|c|c|c|c|c|c\n"},
        {"MonsterInfo", Row(80, {{0, "m1"}, {1, "Nomal"}, {3, "txt_m"}, {8, "wm1"}}) + "\n" +
                            Row(80, {{0, "b1"}, {1, "Boss"}, {3, "txt_m"}, {8, "wm1"}}) + "\n"},
        {"WeaponInfo", Padded({"wm1", "AR", "AR", "", "", "", "", "", "", "", "", "", "0", "0", "10", "0.1", "1", "500", "0",
                               "0", "30", "30", "90", "None", "0", "0", "0", "1", "F1"},
                              42)},
        {"FireInfo", Padded({"1", "F1", "1", "False", "BoneGun1", "(0, 0, 0)", "False", "0", "0", "P1", "1"}, 12)},
        {"ProjectileInfo", Padded({"P1", "Normal", "img"}, 52)},
        {"MonsterLvInfo", Row(22, {{0, "1"}, {1, "Nomal"}, {2, "1"}}) + "\n" + Row(22, {{0, "2"}, {1, "Boss"}, {2, "1"}}) + "\n"},
        {"CharInfo", Row(45, {{0, "c1"}, {1, "txt_c"}}) + "\n"},
        {"CharSubInfo", "m1|EnemyChar|A1|Anim/|S1|SP1|default||Gun\nb1|EnemyChar|A1|Anim/|S1|SP1|default||Gun\nc1|MainChar|A1|Anim/||SP1|sk1||Gun\n"},
        {"CharAnimInfo", "1|A1|Idle|idle\n"},
        {"CharSlotInfo", "1|S1|Gun|slot_gun|gun\n"},
        {"SpineInfo", "SP1|Rig|SC|1|(0, 0, 0)|0.5|(0, 0, 0)||bone|(0, 0, 0)|bone|(0, 0, 0)\n"},
        {"SkinInfo", "sk1|helmet\n"},
        {"StageKeyInfo", "s1|txt_s|map1|5|(0, 0, 0)||\ns2|txt_s|map1|5|(0, 0, 0)||\ns3|txt_s|map1|5|(0, 0, 0)||\n"},
        {"StageInfo", Row(30, {{0, "1"}, {1, "s1"}, {2, "1"}, {9, "2"}, {10, "m1"}, {11, "1"}, {12, "b1"}, {13, "1"}}) + "\n" +
                          Row(30, {{0, "2"}, {1, "s2"}, {2, "1"}, {9, "1"}, {10, "m1"}, {11, "1"}}) + "\n" +
                          Row(30, {{0, "3"}, {1, "s2"}, {2, "2"}, {9, "2"}, {10, "m1"}, {11, "1"}, {12, "b1"}, {13, "1"}}) +
                          "\n"},
        {"MapInfo", "1|map1|K1|10|6\n"},
        {"MapKeyInfo", "K1|frame|0.5|None|False|False|#00000000\n"},
        {"MapPresetInfo", "p1|K1|SC|t1\n"},
        {"MapItemInfo", "rock|False|0|Sprite|SC||||0|1|(0, 0)|(0, 0)|0|\n"},
        {"MapItemPresetInfo", "1|p1|Object|5|(0, 0)|rock\n"},
        {"DifficultyInfo", "1|txt_d|icon\n"},
        {"DifficultyStageInfo", Row(53, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "s1"}, {5, "9999999"}, {7, "1"}}) + "\n"},
    };
    // Gives a case its own version of some tables and fills in the rest. A table named in
    // `changed` is replaced as a whole, not row by row, and one that `world` lacks, such as
    // RandMobInfo, is added.
    const auto packWith = [&](const std::map<std::string, std::string>& changed) {
        fs::remove_all(dir_ / "tables");
        fs::create_directories(dir_ / "tables");
        std::map<std::string, std::string> sources = changed;
        // `insert` skips keys that are already there, so the changed tables win. The order
        // matters: starting from `world` and inserting the changes would leave every case
        // unbroken.
        sources.insert(world.begin(), world.end());
        for (const auto& [record, text] : sources) {
            Source(record, text);
        }
        return Pack();
    };
    {
        // With nothing changed the world must pass, or the failures below would prove nothing
        // about the changes.
        const PackRun run = packWith({});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    struct Case {
        const char* name;
        // Maps a record to its full new text. Rows left out here are gone from the table, so a
        // change may break more than the one reference it is about.
        std::map<std::string, std::string> changed;
        // Searched for anywhere in the output, so other faults may be reported beside it. In the
        // first case of a broken look, for instance, clip set A2 and skeleton SP2 are both missing
        // and b1 has no look row either; only the clip set is asked for.
        const char* message;
    };
    // A stage is offered when the play count is at least its minimum and below its maximum. So 5
    // to 5 admits nobody, a minimum of 3 leaves count 0 without a stage, and windows of 0 to 10
    // and 10 to 20 leave none at 20. A step may also require the stage before it: if step 1 offers
    // s1 or s2 and step 2 only follows s1, a run through s2 is stuck. The sniper case keeps its
    // valid weapon wm1, as the missing weapon is the one its behaviour fires by itself.
    const Case cases[] = {
        {"wave naming a missing monster",
         {{"StageInfo", Row(30, {{0, "1"}, {1, "s1"}, {2, "1"}, {9, "1"}, {10, "ghost"}, {11, "1"}})}},
         "StageInfo.txt:1: Monster1ID \"ghost\" names no row of MonsterInfo or RandMobInfo"},
        {"random group naming a missing monster",
         {{"RandMobInfo", Row(21, {{0, "g1"}, {1, "ghost"}, {2, "1"}})}},
         "RandMobInfo.txt:1: Monster1ID \"ghost\" names no row of MonsterInfo"},
        {"wave with no monster", {{"StageInfo", Row(30, {{0, "1"}, {1, "s1"}, {2, "1"}, {9, "1"}})}},
         "StageInfo.txt:1: wave 1 of stage s1 spawns no monster"},
        {"wave spawning none of its monsters",
         {{"StageInfo", Row(30, {{0, "1"}, {1, "s1"}, {2, "1"}, {9, "0"}, {10, "m1"}, {11, "1"}})}},
         "wave 1 of stage s1 spawns no monster"},
        {"wave level without a level row",
         {{"StageInfo", Row(30, {{0, "1"}, {1, "s1"}, {2, "1"}, {9, "1"}, {10, "m1"}, {11, "2"}})}},
         "StageInfo.txt:1: Monster1LV \"2\": monster m1 has no MonsterLvInfo row for Nomal level 2"},
        {"wave after a missing wave number",
         {{"StageInfo", Row(30, {{0, "1"}, {1, "s1"}, {2, "1"}, {9, "1"}, {10, "m1"}, {11, "1"}}) + "\n" +
                            Row(30, {{0, "2"}, {1, "s1"}, {2, "3"}, {9, "1"}, {10, "m1"}, {11, "1"}})}},
         "StageInfo.txt:2: SpawnOrder \"3\": stage s1 never reaches this wave, it has no wave 2"},
        {"stage whose last wave holds no boss or elite",
         {{"StageInfo", Row(30, {{0, "1"}, {1, "s1"}, {2, "1"}, {9, "1"}, {10, "b1"}, {11, "1"}}) + "\n" +
                            Row(30, {{0, "2"}, {1, "s1"}, {2, "2"}, {9, "1"}, {10, "m1"}, {11, "1"}})}},
         "StageInfo.txt:2: stage s1 can never end: its last wave 2 holds no boss or elite"},
        {"stage naming a missing map", {{"StageKeyInfo", "s1|txt_s|map2|5|(0, 0, 0)||\n"}},
         "StageKeyInfo.txt:1: Stage \"map2\" names no row of MapInfo MapId"},
        {"missing text key", {{"MonsterInfo", Row(80, {{0, "m1"}, {1, "Nomal"}, {3, "txt_x"}})}},
         "MonsterInfo.txt:1: Name \"txt_x\" names no row of TextData"},
        {"monster dropping a missing item",
         {{"MonsterInfo", Row(80, {{0, "m1"}, {1, "Nomal"}, {3, "txt_m"}, {47, "0.5"}, {48, "potion"}, {49, "1"}})}},
         "MonsterInfo.txt:1: Item1ID \"potion\" names no row of ItemInfo"},
        {"monster without a look row",
         {{"MonsterInfo", Row(80, {{0, "m1"}, {1, "Nomal"}, {3, "txt_m"}}) + "\n" +
                              Row(80, {{0, "m2"}, {1, "Nomal"}, {3, "txt_m"}})}},
         "MonsterInfo.txt:2: MonsterID \"m2\" names no row of CharSubInfo"},
        {"look naming a missing clip set and skeleton",
         {{"CharSubInfo", "m1|EnemyChar|A2|Anim/||SP2|default||Gun\nc1|MainChar|A1|Anim/||SP1|sk1||Gun\n"}},
         "CharSubInfo.txt:1: AnimationID \"A2\" names no row of CharAnimInfo AnimationID"},
        {"look without a skeleton",
         {{"CharSubInfo", "m1|EnemyChar|A1|Anim/|||default||Gun\nc1|MainChar|A1|Anim/||SP1|sk1||Gun\n"}},
         "CharSubInfo.txt:1: SpineID \"\" names no row of SpineInfo"},
        {"character wearing a missing skin",
         {{"CharSubInfo", "m1|EnemyChar|A1|Anim/||SP1|default||Gun\nc1|MainChar|A1|Anim/||SP1|sk2||Gun\n"}},
         "CharSubInfo.txt:2: Skin \"sk2\": the character c1 wears a skin that SkinInfo lacks"},
        {"placement naming a missing map item", {{"MapItemPresetInfo", "1|p1|Object|5|(0, 0)|rock&tree\n"}},
         "MapItemPresetInfo.txt:1: ItemIds \"tree\" names no row of MapItemInfo"},
        {"map style without tile presets", {{"MapPresetInfo", "p1|K2|SC|t1\n"}},
         "MapInfo.txt:1: MapPresetKey \"K1\" names no row of MapPresetInfo Key"},
        {"stage step no play count allows",
         {{"DifficultyStageInfo",
           Row(53, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "s1"}, {4, "5"}, {5, "5"}, {7, "1"}})}},
         "DifficultyStageInfo.txt:1: Stage1MInPlay \"5\": stage s1 needs at least 5 and fewer than 5 plays"},
        {"stage step whose only stage needs more plays than a new player has",
         {{"DifficultyStageInfo",
           Row(53, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "s1"}, {4, "3"}, {5, "9999999"}, {7, "1"}})}},
         "DifficultyStageInfo.txt:1: SpawnOrder \"1\": step 1 of difficulty 1 offers no stage at play count 0"},
        {"stage step whose play windows end",
         {{"DifficultyStageInfo",
           Row(53, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "s1"}, {4, "0"}, {5, "10"}, {7, "1"}, {8, "s2"}, {9, "10"},
                    {10, "20"}, {12, "1"}})}},
         "step 1 of difficulty 1 offers no stage at play count 20"},
        {"stage step that needs a stage the step before does not always give",
         {{"DifficultyStageInfo",
           Row(53, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "s1"}, {5, "9999999"}, {7, "1"}, {8, "s2"}, {10, "9999999"},
                    {12, "1"}}) + "\n" +
               Row(53, {{0, "2"}, {1, "1"}, {2, "2"}, {3, "s1"}, {5, "9999999"}, {6, "s1"}, {7, "1"}})}},
         "DifficultyStageInfo.txt:2: SpawnOrder \"2\": step 2 of difficulty 1 offers no stage at play count 0 after stage s2"},
        {"stage a run reaches without waves",
         {{"DifficultyStageInfo",
           Row(53, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "s1"}, {5, "9999999"}, {7, "1"}, {8, "s3"}, {10, "9999999"},
                    {12, "1"}})}},
         "DifficultyStageInfo.txt:1: Stage2ID \"s3\": a run reaches stage s3, which has no wave in StageInfo"},
        {"monster fighting in a wave without a weapon",
         {{"MonsterInfo", Row(80, {{0, "m1"}, {1, "Nomal"}, {3, "txt_m"}})}},
         "MonsterInfo.txt:1: WeaponID \"\": monster m1 fights in stage s1 but has no weapon"},
        {"monster whose behaviour fires a weapon without a row",
         {{"MonsterInfo", Row(80, {{0, "m1"}, {1, "Nomal"}, {3, "txt_m"}, {5, "BattleRange_Sniper"}, {8, "wm1"}}) + "\n" +
                              Row(80, {{0, "b1"}, {1, "Boss"}, {3, "txt_m"}, {8, "wm1"}})}},
         "MonsterInfo.txt:1: MonterAI \"BattleRange_Sniper\": the behaviour fires weapon M10014A, which has no row in "
         "WeaponInfo"},
        {"monster whose class the factory does not make",
         {{"CharSubInfo", "m1|EnemyCahr|A1|Anim/|S1|SP1|default||Gun\nc1|MainChar|A1|Anim/||SP1|sk1||Gun\n"}},
         "CharSubInfo.txt:1: CharClass \"EnemyCahr\": monster m1 has a class the monster factory creates nothing for"},
        {"random group whose weights are all zero",
         {{"RandMobInfo", Row(21, {{0, "g1"}, {1, "m1"}, {2, "0"}})}},
         "RandMobInfo.txt:1: Monster1Chance \"0\": group g1 weighs every slot 0"},
        {"shot row firing nothing",
         {{"FireInfo", Padded({"1", "F1", "1", "False", "BoneGun1", "(0, 0, 0)", "False", "0", "0", "", "1"}, 12)}},
         "FireInfo.txt:1: ProjectileID \"\": a shot of fire pattern F1 names neither a projectile nor a monster"},
        {"text row with an empty language",
         {{"TextData", "txt_m|m|m|m|m|m|m|m|m||m|m|m\ntxt_s|s|s|s|s|s|s|s|s|s|s|s|s\ntxt_d|d|d|d|d|d|d|d|d|d|d|d|d\n"
                       "txt_c|c|c|c|c|c|c|c|c|c|c|c|c\n"}},
         "TextData.txt:1: text txt_m: column Rus is empty"},
        {"stage following a stage the step before does not offer",
         {{"DifficultyStageInfo",
           Row(53, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "s1"}, {5, "9999999"}, {7, "1"}}) + "\n" +
               Row(53, {{0, "2"}, {1, "1"}, {2, "2"}, {3, "s1"}, {5, "9999999"}, {6, "s2"}, {7, "1"}})}},
         "DifficultyStageInfo.txt:2: Stage1PreviousID \"s2\": stage s1 follows a stage no run reaches"},
        {"difficulty without stages", {{"DifficultyStageInfo", ""}},
         "DifficultyInfo.txt:1: difficulty 1 has no stage sequence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call rebuilds the folder from `world`, so the cases do not affect each other and
        // may stand in any order.
        const PackRun run = packWith(c.changed);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace

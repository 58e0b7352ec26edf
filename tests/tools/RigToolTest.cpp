// The rig tool as the build runs it: a description becomes a skeleton file and the SVG
// pictures of its parts under the collection it names; bad descriptions stop the run naming
// the file and the fault; what no description makes any more is cleared away.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/CommandRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The `image` line must stay last, and the word must not appear earlier: the first test cuts this
// text at the first "image" to get the same rig without its helmet picture. The `bald_head` skin
// is here for its hair slot, which must end up empty.
const char* const kHead =
    "rig Head humanoid_head\n"
    "collection SC_Test\n"
    "skin default skin=f2c09a hair=6e4425 style=short\n"
    "skin bald_head skin=e0a27a style=bald beard=c85a14\n"
    "image helmet_test style=cap main=ef4b4b trim=1b1f2e\n";

// Each test works in a temporary folder of its own, with descriptions in `rigs`, skeletons in
// `anims` and pictures in `art`. A test writes descriptions with `Describe`, starts the real tool
// with `Run`, then reads the files or the output. `folder_` is declared before `dir_` because
// members are initialised in that order and `dir_` takes its path from it.
class RigToolTest : public ::testing::Test {
protected:
    // The folder is made on demand, so this also works right after a test has removed `rigs`. The
    // stream is a temporary that closes at the end of its statement, so the file is complete
    // before the tool starts.
    void Describe(const std::string& file, const std::string& text) {
        fs::create_directories(dir_ / "rigs");
        std::ofstream(dir_ / "rigs" / file, std::ios::binary | std::ios::trunc) << text;
    }
    testing_support::CommandRun Run() {
        // The tool is found relative to the game's binary in the same build tree. The command
        // joins the error stream to the output, so tests can search one string for a fault
        // wherever it was printed.
        const fs::path tool = fs::path(ONAIR_BINARY).parent_path() / "tools" / "rigs" / "rigtool";
        return testing_support::RunCommand(tool.string() + " --rigs " + (dir_ / "rigs").string() + " --out " +
                                           (dir_ / "anims").string() + " --art " + (dir_ / "art").string() + " 2>&1");
    }

    testing_support::TempFolder folder_{"rigtool"};
    fs::path dir_ = folder_.path();
};

TEST_F(RigToolTest, ARigIsWrittenWithThePicturesOfItsCollection) {
    Describe("Head.txt", kHead);
    const auto run = Run();
    // Fatal on purpose: without a skeleton file the parse below would throw and hide the tool's
    // own message.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dir_ / "anims" / "Head.json");
    const nlohmann::json rig = nlohmann::json::parse(in);
    EXPECT_EQ(rig["collection"], "SC_Test");
    const fs::path art = dir_ / "art" / "SC_Test";
    for (const auto& [skin, slots] : rig["skins"].items()) {
        for (const auto& [slot, attachments] : slots.items()) {
            for (const auto& [name, region] : attachments.items()) {
                // An attachment without an `image` entry is drawn with the picture of its own
                // name. "Empty" stands for no picture, so no file is expected for it.
                const std::string image = region.value("image", name);
                if (image != "Empty") EXPECT_TRUE(fs::exists(art / (image + ".svg"))) << skin << "/" << slot << ": " << image;
            }
        }
    }
    // a bald head shows no hair behind it; a picture the game puts in a slot is drawn too
    EXPECT_EQ(rig["skins"]["bald_head"]["hair_back"]["hair_back"]["image"], "Empty");
    EXPECT_TRUE(fs::exists(art / "helmet_test.svg"));

    // what no description makes any more is removed; unchanged pictures keep their time
    const auto eyesTime = fs::last_write_time(art / "eyes.svg");
    // Cutting at "image" drops just the last line, so `helmet_test` loses its reason to exist
    // while the skins, and `eyes.svg` with them, stay as they were.
    Describe("Head.txt", std::string(kHead).substr(0, std::string(kHead).find("image")));
    // Only `Head.txt` is left when the tool runs, so the `Old.json` put in by hand is an output
    // with no description behind it.
    Describe("Old.txt", "");
    fs::remove(dir_ / "rigs" / "Old.txt");
    std::ofstream(dir_ / "anims" / "Old.json") << "{}";
    ASSERT_EQ(Run().exitCode, 0);
    EXPECT_FALSE(fs::exists(art / "helmet_test.svg"));
    EXPECT_FALSE(fs::exists(dir_ / "anims" / "Old.json"));
    // An equal time shows that the picture was left alone, not written again with the same
    // content.
    EXPECT_EQ(fs::last_write_time(art / "eyes.svg"), eyesTime);
}

TEST_F(RigToolTest, AMonstersAttackLandsWhereItsDescriptionSaysWithTheEventOfItsWeapon) {
    struct Case {
        const char* kind;
        const char* look;
        const char* event;
    };
    // The two bipeds differ only in their weapon, so the look decides between `shoot` and `slash`,
    // not the kind alone. The vehicle has an empty look, which must be accepted as well.
    const Case cases[] = {
        {"biped", "weapon=rifle", "shoot"}, {"biped", "weapon=club", "slash"}, {"quadruped", "coat=wool", "slash"},
        {"blob", "body=cactus armed=yes", "shoot"}, {"vehicle", "", "shoot"}, {"prop", "prop=dummy", "shoot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.look);
        // Every case writes the same `M.txt`, and `anims` is kept, so `M.json` from the case
        // before is still there. The exit code is checked before it is read, or a failed run could
        // be judged by an old file.
        fs::remove_all(dir_ / "rigs");
        Describe("M.txt", std::string("rig M ") + c.kind + "\ncollection C\nskin default\nset look " + c.look +
                              "\nset hit atk=0.2 throw=0.35\nset clip atk=0.5\n");
        const auto run = Run();
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(dir_ / "anims" / "M.json");
        const nlohmann::json rig = nlohmann::json::parse(in);
        const nlohmann::json& atk = rig["animations"]["atk"];
        // The clip length and the moment of the hit are set apart: `clip atk=0.5` gives the
        // duration and `hit atk=0.2` the time of the event inside it.
        EXPECT_FLOAT_EQ(atk["duration"].get<float>(), 0.5f);
        // The size is asserted before element 0 is read, because indexing a const JSON array past
        // its end is undefined.
        ASSERT_EQ(atk["events"].size(), 1u);
        EXPECT_EQ(atk["events"][0]["name"], c.event);
        EXPECT_FLOAT_EQ(atk["events"][0]["time"].get<float>(), 0.2f);
        const nlohmann::json& thrown = rig["animations"]["throw"]["events"];
        ASSERT_EQ(thrown.size(), 1u);
        EXPECT_EQ(thrown[0]["name"], "throw");
        EXPECT_FLOAT_EQ(thrown[0]["time"].get<float>(), 0.35f);
    }
}

TEST_F(RigToolTest, BadDescriptionsStopTheRunNamingTheFault) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // `expected` is a fragment of the output. Where it starts with the file and a number, the line
    // is checked too: 'hair' stands on the third line, so the fragment says `Bad.txt:3`. In the
    // case of the late attack the clip lasts 0.5 seconds and its moment is at 0.8.
    const Case cases[] = {
        {"unknown kind", "rig R wobbly\ncollection C\nskin default\n", "unknown rig kind 'wobbly'"},
        {"no collection", "rig R humanoid_head\nskin default\n", "needs 'collection <sprite collection>'"},
        {"no default skin", "rig R humanoid_head\ncollection C\nskin other\n", "needs a 'default' skin"},
        {"a part that is not part=value", "rig R humanoid_head\ncollection C\nskin default hair\n", "Bad.txt:3: 'hair' is not part=value"},
        {"unknown keyword", "rig R humanoid_head\ncolection C\n", "Bad.txt:2: unknown keyword 'colection'"},
        {"an unknown style", "rig R winged\ncollection C\nset style blob\nskin default\n",
         "'set style blob': the choices are dragon wyvern bird"},
        {"retiming a clip the set lacks", "rig R plant\ncollection C\nset clip.fly shot 1\nskin default\n",
         "'set clip.fly' retimes a clip the boss clip set does not have"},
        {"a retiming without its length", "rig R brute\ncollection C\nset clip.atk shot\nskin default\n",
         "'set clip.atk shot' is not <archetype> <seconds>"},
        {"a retiming of no known motion", "rig R brute\ncollection C\nset clip.atk wiggle 1 0.5\nskin default\n",
         "no archetype 'wiggle'"},
        {"an attack after the clip's end", "rig R brute\ncollection C\nset clip.atk shot 0.5 0.8\nskin default\n",
         "its moments fall after its end"},
        {"a colour that is neither rrggbb nor of the palette", "rig R biped\ncollection C\nskin default skin=purplish\n",
         "skin default: 'purplish' is neither rrggbb nor a palette colour"},
        {"a size that is not a number", "rig R biped\ncollection C\nskin default\nset size width=wide\n",
         "set size: 'wide' is not a number of 0 or more"},
        {"a look word without its value", "rig R quadruped\ncollection C\nskin default\nset look coat\n",
         "set look: 'coat' is not name=value"},
        {"a setting the creatures do not know", "rig R prop\ncollection C\nskin default\nset colour main=red\n",
         "set colour: unknown keyword 'colour'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ / "rigs");
        Describe("Bad.txt", c.text);
        const auto run = Run();
        // The code must be exactly 1, so a run that ends with another failing code does not pass
        // as a reported fault.
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

}  // namespace

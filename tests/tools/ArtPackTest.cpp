// The art packer as the build runs it: SVG sets become trimmed, packed pages at 1x and 2x
// whose definition rows point at exactly the sprite's pixels; faults stop the run with the
// sprite's name and where it is used; unchanged sources are not rasterised again.

#include <gtest/gtest.h>

#include "support/CommandRun.h"
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/render/Texture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using PackRun = testing_support::CommandRun;

// Each test writes SVG text into its own temporary folder, runs the packer as a separate process
// over it, and judges the exit code, the output text and the files left under res. Source and
// Generated fill the two input trees, and Pack adds an option for the second tree and for each
// table only when it finds them on disk, so inputs must be written before Pack is called. Rows
// then reads a definition file back into Row values: a place on a page, the margin trimmed off at
// the left and top, and the untrimmed size. A second Pack in the same test sees the cache and
// pages of the first.
struct Row {
    int page = 0, x = 0, y = 0, w = 0, h = 0, offsetX = 0, offsetY = 0, fullW = 0, fullH = 0;
};

// A 20x10 picture with one solid box: x, y, width, height, colour.
std::string Box(int x, int y, int w, int h, const char* colour) {
    // The picture size is fixed, so a smaller box leaves clear margins to trim: Box(5, 2, 10, 6,
    // ...) has 5 pixels free on the left and right and 2 above and below.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\"><rect x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" fill=\"" + colour + "\"/></svg>\n";
}

class ArtPackTest : public ::testing::Test {
protected:
    void Source(const std::string& relative, const std::string& text) {
        // An output stream does not create folders, so the set's folder must exist first. That
        // folder names the set: "Set/red.svg" becomes sprite red of Set.
        fs::create_directories((dir_ / "art" / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the packer starts.
        std::ofstream(dir_ / "art" / relative, std::ios::binary | std::ios::trunc) << text;
    }
    // a picture of the generated tree (what the rig tool draws)
    void Generated(const std::string& relative, const std::string& text) {
        // The first call brings the "more" folder into being, which is what makes Pack pass
        // --more-art.
        fs::create_directories((dir_ / "more" / relative).parent_path());
        std::ofstream(dir_ / "more" / relative, std::ios::binary | std::ios::trunc) << text;
    }
    void Uses(const std::string& text) { std::ofstream(dir_ / "SpriteInfo.txt", std::ios::binary) << text; }
    PackRun Pack() {
        // The tool is found relative to the folder of ONAIR_BINARY, so it must have been built in
        // the same tree.
        const fs::path tool = fs::path(ONAIR_BINARY).parent_path() / "tools" / "artpack" / "artpack";
        std::string command = tool.string() + " --art " + (dir_ / "art").string() + " --resources " +
                              (dir_ / "res").string() + " --cache " + (dir_ / "cache").string();
        if (fs::exists(dir_ / "more")) command += " --more-art " + (dir_ / "more").string();
        if (fs::exists(dir_ / "SpriteInfo.txt")) command += " --uses " + (dir_ / "SpriteInfo.txt").string();
        if (fs::exists(dir_ / "ProjectileInfo.txt")) {
            // Columns count from 0: in "P_B|Normal|bolt|1" column 2 is bolt, looked up in the
            // fixed set Set.
            command += " --uses-column " + (dir_ / "ProjectileInfo.txt").string() + ":2:Set";
        }
        // tile presets: sprites listed in column 2 of the collection column 1 names
        if (fs::exists(dir_ / "MapPresetInfo.txt")) {
            // For "b|Set|tile_a&tile_b" this checks both tile_a and tile_b against Set, the name
            // in column 1.
            command += " --uses-column " + (dir_ / "MapPresetInfo.txt").string() + ":2:@1";
        }
        // map items: the key is the sprite of the collection in column 2, unless column 1 says Anim
        if (fs::exists(dir_ / "MapItemInfo.txt")) {
            // The match on Anim is exact: "fire|Anim|Set" is passed over, while "shrub|anim|Set"
            // is still checked as a sprite.
            command += " --uses-column " + (dir_ / "MapItemInfo.txt").string() + ":0:@2:1=Anim";
        }
        // Error messages join the standard output, so the tests can search both as one text.
        command += " 2>&1";
        return testing_support::RunCommand(command);
    }
    // A missing definition file gives an empty map, so the callers' count checks fail on it.
    std::map<std::string, Row> Rows(const std::string& set, const std::string& scale) {
        std::ifstream in(dir_ / "res" / "Sprites" / scale / (set + ".txt"));
        std::map<std::string, Row> rows;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string kind, name;
            words >> kind;
            if (kind != "sprite") continue;
            Row r;
            // The reading order must match the columns of a sprite row; numbers missing at the end
            // of a row stay 0.
            words >> name >> r.page >> r.x >> r.y >> r.w >> r.h >> r.offsetX >> r.offsetY >> r.fullW >> r.fullH;
            rows[name] = r;
        }
        return rows;
    }

    // Must stay declared before dir_, which is initialised from its path; members are initialised
    // in declaration order.
    testing_support::TempFolder folder_{"artpack"};
    fs::path dir_ = folder_.path();
};

TEST_F(ArtPackTest, SpritesAreTrimmedPackedAndReadBackPixelExactAtBothScales) {
    // The three boxes cover different trims: red has margins on all sides, blue fills the picture
    // and has none, and green's are uneven (12 left, 4 above, 5 right, 1 below).
    Source("Set/red.svg", Box(5, 2, 10, 6, "#ff0000"));
    Source("Set/blue.svg", Box(0, 0, 20, 10, "#0000ff"));
    Source("Set/green.svg", Box(12, 4, 3, 5, "#00ff00"));
    const PackRun run = Pack();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    struct Expect {
        const char* name;
        // Multiplied by the scale below: at 2x red must be 20x12 with offset 10,4 in a full
        // picture of 40x20.
        int x, y, w, h;  // at 1x
        std::uint8_t r, g, b;
    };
    const Expect cases[] = {{"red", 5, 2, 10, 6, 255, 0, 0}, {"blue", 0, 0, 20, 10, 0, 0, 255}, {"green", 12, 4, 3, 5, 0, 255, 0}};
    for (int scale : {1, 2}) {
        const std::string scaleName = std::to_string(scale) + "x";
        auto page = engine::Texture2D::FromFile((dir_ / "res" / "Sprites" / scaleName / "Set_0.png").string());
        ASSERT_NE(page, nullptr) << scaleName;
        // A power of two has a single bit set, so clearing the lowest one leaves 0: 64 & 63 is 0,
        // but 96 & 95 is 64.
        EXPECT_EQ(page->width() & (page->width() - 1), 0) << "power of two";
        EXPECT_EQ(page->height() & (page->height() - 1), 0) << "power of two";
        const auto rows = Rows("Set", scaleName);
        ASSERT_EQ(rows.size(), 3u) << scaleName;
        for (const Expect& e : cases) {
            SCOPED_TRACE(std::string(e.name) + " at " + scaleName);
            const Row& r = rows.at(e.name);
            EXPECT_EQ(r.w, e.w * scale);
            EXPECT_EQ(r.h, e.h * scale);
            EXPECT_EQ(r.offsetX, e.x * scale);
            EXPECT_EQ(r.offsetY, e.y * scale);
            EXPECT_EQ(r.fullW, 20 * scale);
            EXPECT_EQ(r.fullH, 10 * scale);
            const auto& pixels = page->rowsTopDown();
            for (int py = r.y; py < r.y + r.h; ++py) {
                for (int px = r.x; px < r.x + r.w; ++px) {
                    const auto& c = pixels[static_cast<size_t>(py) * page->width() + px];
                    // The boxes lie on whole pixels at both scales, so no edge is blended and
                    // colours can be compared exactly. The assert stops at the first wrong pixel
                    // instead of reporting each one.
                    ASSERT_TRUE(c.r == e.r && c.g == e.g && c.b == e.b && c.a == 255) << px << "," << py;
                }
            }
            // the padding around a sprite stays clear, so neighbours never bleed into it
            if (r.x + r.w < page->width()) EXPECT_EQ(pixels[static_cast<size_t>(r.y) * page->width() + r.x + r.w].a, 0);
        }
    }
}

TEST_F(ArtPackTest, FaultsStopTheRunNamingTheSpriteAndWhereItIsUsed) {
    struct Case {
        const char* what;
        std::string file, text, uses;
        std::string expected;
        // Left empty, the table is not written and Pack omits its option.
        std::string projectiles = {};
        std::string presets = {};
        std::string mapItems = {};
        std::string notNamed = {};  // a use the run must not report
    };
    // Dup.svg meets the dup.svg written for every case, so names that differ only in letter case
    // count as duplicates.
    const Case cases[] = {
        {"unreadable source", "Set/broken.svg", "<svg this is not", "", "broken.svg: cannot be rasterised"},
        {"duplicate name", "Set/Dup.svg", Box(0, 0, 4, 4, "#fff"), "", "duplicate sprite name"},
        {"named by a table, no source", "Set/other.svg", Box(0, 0, 4, 4, "#fff"), "# sprites\nmissing_icon|Set\n",
         "SpriteInfo.txt:2: sprite 'missing_icon' of set 'Set' has no source"},
        {"named in a set that does not exist", "Set/other.svg", Box(0, 0, 4, 4, "#fff"), "other|NoSet\n",
         "sprite 'other' of set 'NoSet' has no source"},
        {"a projectile naming a sprite no source has", "Set/other.svg", Box(0, 0, 4, 4, "#fff"), "",
         "ProjectileInfo.txt:3: sprite 'bolt' of set 'Set' has no source", "# shots\nP_A|Normal|other|1\nP_B|Normal|bolt|1\nP_C|Normal|none|1\n"},
        {"one of the tiles a preset lists has no source", "Set/tile_a.svg", Box(0, 0, 4, 4, "#fff"), "",
         "MapPresetInfo.txt:2: sprite 'tile_b' of set 'Set' has no source", "",
         "a|Set|tile_a&dup\nb|Set|tile_a&tile_b\n"},
        {"a preset naming a collection that does not exist", "Set/tile_a.svg", Box(0, 0, 4, 4, "#fff"), "",
         "MapPresetInfo.txt:1: sprite 'tile_a' of set 'Ground' has no source", "", "a|Ground|tile_a\n"},
        {"a sprite map item without a source; an animated one names a skin", "Set/rock.svg", Box(0, 0, 4, 4, "#fff"),
         "", "MapItemInfo.txt:3: sprite 'tree' of set 'Set' has no source", "", "",
         "rock|Sprite|Set\nfire|Anim|Set\ntree|Sprite|Set\n", "'fire'"},
        {"an unreadable map item kind reads as a sprite", "Set/rock.svg", Box(0, 0, 4, 4, "#fff"), "",
         "MapItemInfo.txt:1: sprite 'shrub' of set 'Set' has no source", "", "", "shrub|anim|Set\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tables left by the previous case would be picked up by Pack again, so the whole folder
        // goes, cache and pages included.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Source("Set/dup.svg", Box(0, 0, 4, 4, "#fff"));
        Source(c.file, c.text);
        if (!c.uses.empty()) Uses(c.uses);
        if (!c.projectiles.empty()) std::ofstream(dir_ / "ProjectileInfo.txt", std::ios::binary) << c.projectiles;
        if (!c.presets.empty()) std::ofstream(dir_ / "MapPresetInfo.txt", std::ios::binary) << c.presets;
        if (!c.mapItems.empty()) std::ofstream(dir_ / "MapItemInfo.txt", std::ios::binary) << c.mapItems;
        const PackRun run = Pack();
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        // The quotes in "'fire'" match the way the tool's messages write a sprite name.
        if (!c.notNamed.empty()) EXPECT_EQ(run.output.find(c.notNamed), std::string::npos) << run.output;
    }
}

TEST_F(ArtPackTest, AGeneratedTreeAddsToTheSetOfItsNameAndMayNotRepeatASprite) {
    Source("Chars/drawn.svg", Box(0, 0, 4, 4, "#fff"));
    Generated("Chars/arm.svg", Box(0, 0, 6, 3, "#f00"));
    Generated("Rig/leg.svg", Box(0, 0, 3, 6, "#0f0"));
    const PackRun run = Pack();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Two sprites: drawn from the art tree and arm from the generated one. Rig, checked next,
    // exists only in the generated tree.
    EXPECT_EQ(Rows("Chars", "1x").size(), 2u);
    EXPECT_EQ(Rows("Rig", "2x").count("leg"), 1u);

    // Clashes with drawn.svg across the two trees, again by a name differing only in case.
    Generated("Chars/Drawn.svg", Box(0, 0, 4, 4, "#00f"));
    const PackRun twice = Pack();
    EXPECT_EQ(twice.exitCode, 1) << twice.output;
    EXPECT_NE(twice.output.find("duplicate sprite name 'Drawn' in set Chars"), std::string::npos) << twice.output;
}

TEST_F(ArtPackTest, UnchangedSourcesAreNotRasterisedAgainAndRemovedSetsLeaveNoPages) {
    Source("Keep/a.svg", Box(0, 0, 4, 4, "#fff"));
    Source("Gone/b.svg", Box(0, 0, 4, 4, "#fff"));
    ASSERT_EQ(Pack().exitCode, 0);
    const fs::path cached = dir_ / "cache" / "Keep" / "a@2x.png";
    ASSERT_TRUE(fs::exists(cached));
    // Writing the cached picture again would move this time, so an equal time after the second run
    // shows it was left alone.
    const auto before = fs::last_write_time(cached);

    // Only the source folder goes; the pages and cache of Gone from the first run are still there
    // when the packer starts again.
    fs::remove_all(dir_ / "art" / "Gone");
    const PackRun again = Pack();
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(fs::last_write_time(cached), before);
    // Clearing out the removed set must not take the pages of a remaining one with it.
    EXPECT_TRUE(fs::exists(dir_ / "res" / "Sprites" / "2x" / "Keep.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "res" / "Sprites" / "2x" / "Gone.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "res" / "Sprites" / "1x" / "Gone_0.png"));
}

}  // namespace

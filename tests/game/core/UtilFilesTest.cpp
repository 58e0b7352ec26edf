/*
 * Tests the file helpers against a throwaway documents folder, set as the application's data path
 * for each test. Names are relative to that folder; they are written, read, listed and removed
 * through it, and a name that leads outside is refused with an error in the log. Textures are
 * saved under their own name by the same rules, and path joining is checked without any files.
 */
#include <memory>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "core/UtilFiles.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class UtilFiles : public ::testing::Test {
protected:
    void SetUp() override {
        temp = std::make_unique<testing_support::TempFolder>("documents");
        // The data path is one level below the temporary folder, so a name that climbs out with
        // ".." would still land inside temp, where the tests look for it.
        folder = *temp / "data";
        engine::Application::SetDataPathOverride(folder);
    }
    void TearDown() override {
        // The override is cleared first, so the application does not keep a path into a folder
        // that is being given up.
        engine::Application::SetDataPathOverride({});
        temp.reset();
    }
    std::unique_ptr<testing_support::TempFolder> temp;
    fs::path folder;
};

TEST_F(UtilFiles, FilesAreWrittenReadListedAndRemovedInsideTheDocumentsFolder) {
    EXPECT_EQ(Util::pathForDocumentsFile("notes.txt"), (folder / "notes.txt").string());
    // A missing file reads as empty text, so the result does not tell it from an empty file.
    EXPECT_EQ(Util::LoadText("notes.txt"), "");

    engine::LogCapture log;
    EXPECT_TRUE(Util::WriteTxtFile("notes.txt", "first", false, false));
    EXPECT_TRUE(log.Contains("[WriteTxtFile] " + (folder / "notes.txt").string()));
    // With both flags set the old text stays and a date line comes between it and the new text.
    // Nothing follows "second", whereas WriteStringToFile below replaces the content and ends it
    // with a newline.
    EXPECT_TRUE(Util::WriteTxtFile("notes.txt", "second", true, true));
    std::string text = Util::LoadText("notes.txt");
    EXPECT_EQ(text.substr(0, 5), "first");
    EXPECT_EQ(text.substr(text.size() - 6), "second");
    EXPECT_NE(text.find('\n'), std::string::npos);  // the date line

    EXPECT_TRUE(Util::WriteStringToFile("notes.txt", "only"));
    EXPECT_EQ(Util::LoadText("notes.txt"), "only\n");

    EXPECT_TRUE(Util::WriteStringToFile("logs/collide_a.txt", "a"));
    EXPECT_TRUE(Util::WriteStringToFile("logs/collide_b.txt", "b"));
    EXPECT_TRUE(Util::WriteStringToFile("logs/other.txt", "c"));
    EXPECT_TRUE(Util::WriteStringToFile("logs/collide_c.json", "d"));
    // Names come back without their extension and in this order; collide_c is left out because it
    // is a json file.
    EXPECT_EQ(Util::GetFileNames("logs", "collide", "txt"), (std::vector<std::string>{"collide_a", "collide_b"}));
    EXPECT_EQ(Util::GetFileNames("logs", "", "txt"), (std::vector<std::string>{"collide_a", "collide_b", "other"}));
    // A folder that does not exist gives no list, as opposed to an empty one.
    EXPECT_EQ(Util::GetFileNames("nowhere", "", "txt"), std::nullopt);

    Util::RemoveFile("notes.txt");
    // Removing a file that is already gone is allowed.
    Util::RemoveFile("notes.txt");
    EXPECT_FALSE(fs::exists(folder / "notes.txt"));
}

TEST_F(UtilFiles, NamesThatLeaveTheDocumentsFolderAreRefused) {
    fs::path outside = folder.parent_path() / ("onair-outside-" + std::to_string(::getpid()) + ".txt");
    // The three ways out are a step up, an absolute path, and a path that enters logs and then
    // climbs two levels, ending at x.txt beside the data folder.
    const std::string escapes[] = {"../" + outside.filename().string(), outside.string(), "logs/../../x.txt"};
    for (const std::string& name : escapes) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        EXPECT_EQ(Util::pathForDocumentsFile(name), "");
        EXPECT_FALSE(Util::WriteStringToFile(name, "x"));
        EXPECT_FALSE(Util::WriteTxtFile(name, "x", true, false));
        EXPECT_EQ(Util::LoadText(name), "");
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    }
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(fs::exists(folder.parent_path() / "x.txt"));
    // a ".." that stays inside is a plain name part only when it is not a step up
    EXPECT_NE(Util::pathForDocumentsFile("a..b.txt"), "");
}

TEST_F(UtilFiles, SavePNGWritesTheTexturePixelsUnderItsName) {
    engine::Texture2D picture(2, 1);
    // The slash in the name becomes a subfolder and ".png" is appended.
    picture.SetName("shots/frame");
    picture.SetPixel32(0, 0, engine::Color32(255, 0, 0, 255));
    // The half-transparent pixel shows that alpha is stored and that the colour beside it is not
    // changed by it.
    picture.SetPixel32(1, 0, engine::Color32(0, 0, 255, 128));
    ASSERT_TRUE(Util::SavePNG(&picture));

    std::unique_ptr<engine::Texture2D> back = engine::Texture2D::FromFile((folder / "shots/frame.png").string());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 2);
    EXPECT_EQ(back->GetPixels32(), picture.GetPixels32());

    EXPECT_FALSE(Util::SavePNG(nullptr));
    engine::LogCapture log;
    engine::Texture2D escaping(1, 1);
    escaping.SetName("../outside");
    EXPECT_FALSE(Util::SavePNG(&escaping));
    EXPECT_FALSE(fs::exists(*temp / "outside.png"));
}

TEST(UtilPathCombine, JoinsTheNonEmptyParts) {
    // Empty parts are dropped together with their separator, so no double or leading slash
    // appears.
    EXPECT_EQ(Util::PathCombine({"Anims", "", "Hero"}), "Anims/Hero");
    EXPECT_EQ(Util::PathCombine({"", "Hero", ""}), "Hero");
    EXPECT_EQ(Util::PathCombine({}), "");
}

}  // namespace

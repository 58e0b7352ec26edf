// Loose textures come from the quality's folder, and a probe for one does not keep it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "profile/USER.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"
#include "world/GameUtil.h"

namespace {

// "Textures/banner" (4 x 2) and "Textures/low/banner" (2 x 1); "Textures/only_high" (1 x 1).
class GameUtilTexturesTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // Puts the shared preferences on a file in the temporary folder, so the options changed
        // here stay apart from the usual ones.
        engine::PreferenceStore::ResetShared(folder_.path() / "prefs.json");
        const std::filesystem::path root = folder_.path() / "res";
        // Each copy of the banner has its own size, so the width alone tells which folder it came
        // from.
        Png(root / "Textures" / "banner.png", 4, 2);
        Png(root / "Textures" / "low" / "banner.png", 2, 1);
        Png(root / "Textures" / "only_high.png", 1, 1);
        engine::Resources::SetRootFolder(root);
    }
    void TearDown() override {
        // The resources and the preferences both point into folder_, which is destroyed after
        // TearDown, so they are reset first.
        engine::Resources::ResetForTests();
        engine::PreferenceStore::ResetShared();
        RuntimeFixture::TearDown();
    }

    static void Png(const std::filesystem::path& file, int w, int h) {
        std::filesystem::create_directories(file.parent_path());
        const auto bytes = engine::Texture2D(w, h).EncodeToPNG();
        // The unnamed stream closes at the end of this statement, so the file is complete when Png
        // returns. Binary mode keeps the bytes from being changed as line ends.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

private:
    testing_support::TempFolder folder_{"textures"};
};

TEST_F(GameUtilTexturesTest, QualityPicksTheFolder) {
    USER::Option().Spec = eSpec::High;
    EXPECT_EQ(GameUtil::GetTexturePath(), "Textures");
    engine::Texture2D* high = GameUtil::LoadTexture("banner");
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->width(), 4);

    USER::Option().Spec = eSpec::Low;
    EXPECT_EQ(GameUtil::GetTexturePath(), "Textures/low");
    // The same name as before, with the high texture already loaded: the result must follow the
    // current path, not the bare name.
    engine::Texture2D* low = GameUtil::LoadTexture("banner");
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->width(), 2);
    // Low quality does not fall back to the high folder.
    EXPECT_EQ(GameUtil::LoadTexture("only_high"), nullptr) << "the low folder has no copy";
}

TEST_F(GameUtilTexturesTest, ProbeUnloadsWhatItFound) {
    USER::Option().Spec = eSpec::High;
    // Compared with the count after the probe, so a texture that stayed loaded would show.
    const int before = engine::Resources::LoadedCount();
    EXPECT_TRUE(GameUtil::ExistsTexture("only_high"));
    EXPECT_EQ(engine::Resources::LoadedCount(), before);
    EXPECT_FALSE(GameUtil::ExistsTexture("missing"));
}

}  // namespace

/*
 * Builds small atlases in memory and checks lookup by name, renaming and unloading. Atlas pairs
 * keys with pixel rectangles and divides by its full width on reading; AtlasData takes a material
 * and returns its rectangles as given. Both answer an unknown name with an empty rectangle. Make
 * gives each Atlas test a new one, because Change and Unload alter it in place.
 */
#include <gtest/gtest.h>

#include "core/Atlas.h"
#include "core/AtlasData.h"
#include "support/RuntimeFixture.h"

namespace {

class AtlasTest : public testing_support::RuntimeFixture {
protected:
    static Atlas Make() {
        auto packed = std::make_unique<engine::Texture2D>(256, 128);
        packed->SetName("packed");
        const std::string keys[] = {"gun", "hat", "ignored"};
        const PackedRect rects[] = {{0, 0, 64, 32}, {64, 0, 32, 32}, {0, 0, 1, 1}};
        return Atlas(std::move(packed), 2, keys, rects);
    }
};

TEST_F(AtlasTest, RectanglesAreKeptInPixelsAndReadAsUVsOfTheFullWidth) {
    Atlas atlas = Make();
    EXPECT_EQ(atlas.Size, 256);
    EXPECT_EQ(atlas.UVs.size(), 2u) << "only the first count pairs";
    EXPECT_TRUE(atlas.Equals("packed"));
    EXPECT_EQ(atlas.Mat()->shader()->name(), Atlas::kShader);
    // Both axes are divided by the width, 256: x 64 gives 0.25, and the height 32 gives 0.125
    // although the texture is 128 high.
    EXPECT_EQ(atlas.GetUV("hat"), engine::Rect(0.25f, 0.0f, 0.125f, 0.125f));
    EXPECT_EQ(atlas.GetUV("nothing"), engine::Rect());
    EXPECT_FALSE(atlas.GetRect(""));
    atlas.AddId("a");
    atlas.AddId("a");
    atlas.AddId("");
    EXPECT_EQ(atlas.UsedIDs, std::vector<std::string>{"a"});
}

TEST_F(AtlasTest, ARenameRebuildsAtHalfSizeWhileTheUVsStayAndEqualKeysChangeNothing) {
    Atlas atlas = Make();
    // The map runs from new name to old. An equal pair and an empty new name are both passed over.
    EXPECT_FALSE(atlas.Change(std::map<std::string, std::string>{{"gun", "gun"}, {"", "hat"}}));
    EXPECT_EQ(atlas.MainTexture()->width(), 256) << "no rebuild without a change";
    EXPECT_FALSE(atlas.Change("gun", "rifle")) << "no texture named rifle";

    EXPECT_TRUE(atlas.Change(std::map<std::string, std::string>{{"rifle", "gun"}}));
    EXPECT_FALSE(atlas.GetRect("gun"));
    EXPECT_EQ(atlas.GetRect("rifle")->width, 64);
    ASSERT_TRUE(atlas.MainTexture());
    EXPECT_EQ(atlas.MainTexture()->width(), 128);
    EXPECT_EQ(atlas.MainTexture()->name(), "packed");
    EXPECT_EQ(atlas.Mat()->mainTexture(), atlas.MainTexture());
    // The texture is now 128 wide, but the kept pixel width 64 is still divided by 256, giving
    // 0.25.
    EXPECT_EQ(atlas.GetUV("rifle"), engine::Rect(0.0f, 0.0f, 0.25f, 0.125f)) << "relative to the full width";

    atlas.Unload();
    EXPECT_FALSE(atlas.MainTexture());
    EXPECT_TRUE(atlas.UVs.empty());
}

TEST_F(AtlasTest, AtlasDataNamesItselfByItsTexture) {
    engine::Texture2D texture(4, 4);
    texture.SetName("sheet");
    auto material = engine::Material::Create();
    material->SetMainTexture(&texture);
    AtlasData data(material, {{"icon", engine::Rect(0.5f, 0.5f, 0.25f, 0.25f)}});
    EXPECT_EQ(data.Id(), "sheet");
    EXPECT_TRUE(data.Equals("sheet"));
    EXPECT_EQ(data.GetRect("icon").width, 0.25f);
    EXPECT_EQ(data.GetRect("none"), engine::Rect());
    AtlasData empty(engine::Material::Create(), {});
    EXPECT_FALSE(empty.Equals("")) << "an empty id equals nothing";
    data.Unload();
    EXPECT_FALSE(data.Mat());
    EXPECT_TRUE(data.Dic().empty());
}

}  // namespace

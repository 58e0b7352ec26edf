// Packed sprite sets as the engine reads them: sprites land on exactly their pixels of the
// page, trimmed sprites keep the pivot of the untrimmed picture, collection copies have
// materials of their own on the same pages, the platform decides the scale read, and frame
// animations show the frame their time asks for.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteAnimation.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "engine/sprites/SpritePlatform.h"
#include "engine/sprites/SpriteSheet.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Color32;

// An 8x4 page, top row first in the text below: sprite "a" is the 3x2 red block at the
// top-left (page pixels x 0..2, y 0..1 from the top), "b" the 2x1 green strip at x 5..6, y 3.
constexpr const char* kDefinition =
    "# fixture\n"
    "scale 1\n"
    "page 0 Set_0.png 8 4\n"
    "sprite a 0 0 0 3 2 1 1 5 4\n"
    "sprite b 0 5 3 2 1 0 0 2 1\n";

// Paints the page that kDefinition describes, with y turned over: the text counts rows from the
// top, SetPixel32 from the bottom. On 4 rows, rows 0 and 1 of "a" become y 3 and 2, and row 3 of
// "b" becomes y 0. The remaining pixels are transparent, so a rect that is off by one pixel meets
// an alpha of 0.
std::unique_ptr<engine::Texture2D> Page() {
    auto page = std::make_unique<engine::Texture2D>(8, 4);
    page->Fill(Color32(0, 0, 0, 0));
    for (int x = 0; x < 3; ++x)
        for (int y = 2; y < 4; ++y) page->SetPixel32(x, y, Color32(255, 0, 0, 255));  // y from the bottom
    for (int x = 5; x < 7; ++x) page->SetPixel32(x, 0, Color32(0, 255, 0, 255));
    page->Apply();
    return page;
}

TEST(SpriteSheet, SpritesReadBackPixelExactAtTheirUVsWithThePivotOfTheUntrimmedPicture) {
    std::vector<std::unique_ptr<engine::Texture2D>> pages;
    pages.push_back(Page());
    // A sprite row gives name, page, x, y, width and height, then the trim offset and the
    // untrimmed size. "b" is 2x1 at (5, 3) on page 0 and was not trimmed, as its untrimmed size is
    // 2x1 too.
    auto sheet = engine::SpriteSheet::FromText("Set", kDefinition, std::move(pages));
    ASSERT_NE(sheet, nullptr);

    struct Case {
        const char* name;
        int w, h;
        Color32 colour;
        float pivotX, pivotY;
    };
    // "a": 5x4 picture trimmed to 3x2 at (1,1) from its top-left: its centre (2.5, 2) lies
    // 1.5 px right of the trimmed rect's left and 1 px above its bottom (bottom margin 1).
    const Case cases[] = {{"a", 3, 2, Color32(255, 0, 0, 255), 1.5f / 3.0f, 1.0f / 2.0f},
                          {"b", 2, 1, Color32(0, 255, 0, 255), 0.5f, 0.5f}};
    // The pages were moved into the sheet, so the pixels are read back through it.
    const engine::Texture2D* page = sheet->page(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Sprite* sprite = sheet->GetSprite(c.name);
        ASSERT_NE(sprite, nullptr);
        const engine::Rect uv = sprite->uvRect();
        // Adding 0.5 before the cast rounds to the nearest pixel; a product that came out as
        // 4.9999 would otherwise be cut to 4. For "b", 5/8 * 8 + 0.5 = 5.5 gives 5.
        const int x0 = static_cast<int>(uv.x * page->width() + 0.5f);
        const int y0 = static_cast<int>(uv.y * page->height() + 0.5f);
        EXPECT_EQ(static_cast<int>(uv.width * page->width() + 0.5f), c.w);
        EXPECT_EQ(static_cast<int>(uv.height * page->height() + 0.5f), c.h);
        // Looks one pixel past the rect on every side. A rect too large has a transparent pixel
        // inside, and one too small has an opaque pixel just outside; neighbours beyond the page's
        // edge are skipped.
        for (int y = -1; y <= c.h; ++y) {
            for (int x = -1; x <= c.w; ++x) {
                const int px = x0 + x, py = y0 + y;
                if (px < 0 || py < 0 || px >= page->width() || py >= page->height()) continue;
                const bool inside = x >= 0 && y >= 0 && x < c.w && y < c.h;
                const Color32 got = page->GetPixel32(px, py);
                EXPECT_EQ(got.a, inside ? 255 : 0) << px << "," << py;
                if (inside) EXPECT_TRUE(got.r == c.colour.r && got.g == c.colour.g) << px << "," << py;
            }
        }
        EXPECT_FLOAT_EQ(sprite->pivot().x, c.pivotX);
        EXPECT_FLOAT_EQ(sprite->pivot().y, c.pivotY);
    }
    EXPECT_EQ(sheet->GetSprite("missing"), nullptr);
}

TEST(SpriteSheet, MalformedDefinitionsAreRefusedWithTheirLine) {
    // Each text breaks one rule. In the first, x 6 plus width 3 reaches 9 on a page 8 wide.
    const char* bad[] = {
        "scale 1\npage 0 P.png 8 4\nsprite a 0 6 0 3 2 0 0 3 2\n",  // runs off the page
        "scale 1\nsprite a 0 0 0 1 1 0 0 1 1\n",                     // no such page
        "scale 0\n",
        "scale 1\npage 1 P.png 8 4\n",                               // pages out of order
        "scale 1\npage 0 P.png 8 4\nsprite a 0 0 0\n",               // short row
    };
    for (const char* text : bad) {
        int scale = 0;
        std::vector<std::string> files;
        std::vector<engine::SpriteDefinition> definitions;
        std::string error;
        EXPECT_FALSE(engine::SpriteSheet::Parse(text, scale, files, definitions, error)) << text;
        EXPECT_NE(error.find("line "), std::string::npos) << text;
    }
}

// Provides the set "Ground" in a folder per platform, with the temporary folder as resource root.
// Inside these tests the bare name means this fixture, so the loader has to be written
// engine::SpriteCollections.
class SpriteCollections : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        for (const char* platform : {"1x", "2x"}) {
            const auto dir = folder_.path() / "Sprites" / platform;
            std::filesystem::create_directories(dir);
            const bool two = std::string(platform) == "2x";
            // The tile is 2 px wide at scale 1 and 4 px wide at scale 2, so both cover the same
            // width in the world. At 1x it is trimmed from a picture 4 px wide, which puts its
            // pivot on its right edge.
            std::ofstream(dir / "Ground.txt") << "scale " << (two ? 2 : 1) << "\npage 0 Ground_0.png 8 4\n"
                                              << "sprite tile 0 0 0 " << (two ? 4 : 2) << " 2 0 0 4 2\n";
            const auto png = Page()->EncodeToPNG();
            // Binary mode keeps the PNG bytes as they are; text mode may rewrite line ends on some
            // platforms.
            std::ofstream(dir / "Ground_0.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        engine::Resources::SetRootFolder(folder_.path());
    }

    testing_support::TempFolder folder_{"sprite-collections"};
};

TEST_F(SpriteCollections, ThePlatformChoosesTheSetAndAResetLoadsTheCurrentOneNextTime) {
    engine::SpritePlatform::SetCurrent(engine::SpritePlatform::LowResolution);
    auto low = engine::SpriteCollections::Load("Ground");
    ASSERT_NE(low, nullptr);
    EXPECT_FLOAT_EQ(low->sheet().pixelsPerUnit(), 100.0f);
    engine::SpritePlatform::SetCurrent(engine::SpritePlatform::HighResolution);
    // The loaded set is kept by name, so a change of platform alone has no effect on what Load
    // returns.
    EXPECT_EQ(engine::SpriteCollections::Load("Ground"), low) << "kept until the platform data is reset";

    // Makes the next Load read the set again, this time from the folder of the current platform.
    // The instance in low lives on through its holder.
    engine::SpriteCollections::ResetPlatformData();
    auto high = engine::SpriteCollections::Load("Ground");
    ASSERT_NE(high, nullptr);
    // Pixels per unit are 100 times the scale, so 2 px / 100 and 4 px / 200 both come to 0.02
    // units.
    EXPECT_FLOAT_EQ(high->sheet().pixelsPerUnit(), 200.0f);
    // one world size at both scales
    EXPECT_FLOAT_EQ(high->GetSprite("tile")->size().x, low->GetSprite("tile")->size().x);
    EXPECT_NE(low->GetSprite("tile"), nullptr) << "a holder keeps its instance across the reset";
    EXPECT_EQ(engine::SpriteCollections::Load("Nowhere"), nullptr);
}

TEST_F(SpriteCollections, ACopyHasMaterialsOfItsOwnOnTheSamePagesAndRebindsThem) {
    auto platform = engine::SpriteCollections::Load("Ground");
    ASSERT_NE(platform, nullptr);
    auto copy = platform->Instantiate();
    // One page gives one material, so index 0 below stands for page 0.
    ASSERT_EQ(copy->materials().size(), 1u);
    EXPECT_TRUE(copy->isCopy());
    EXPECT_NE(copy->materials()[0], platform->materials()[0]);
    EXPECT_EQ(copy->materials()[0]->mainTexture(), platform->materials()[0]->mainTexture());

    // Clearing the texture on the copy shows two things at once: that the original's material is
    // separate, and that ReloadTextures really binds the page again.
    copy->materials()[0]->SetMainTexture(nullptr);
    EXPECT_EQ(platform->materials()[0]->mainTexture(), platform->sheet().page(0)) << "the original is untouched";
    copy->ReloadTextures();
    EXPECT_EQ(copy->materials()[0]->mainTexture(), platform->sheet().page(0));
    // Ids count from 0, and -1 stands for an unknown name.
    EXPECT_EQ(copy->GetSpriteIdByName("tile"), 0);
    EXPECT_EQ(copy->GetSpriteIdByName("none"), -1);
}

TEST_F(SpriteCollections, ASpriteShowsItsCollectionSpriteAndDetaches) {
    auto* object = engine::GameObject::Create("tile");
    auto* sprite = object->AddComponent<engine::CollectionSprite>();
    EXPECT_TRUE(sprite->SetSprite(engine::SpriteCollections::Load("Ground"), "tile"));
    ASSERT_NE(sprite->spriteRenderer()->sprite(), nullptr);
    // The renderer uses the collection's own material object, not a duplicate, so a change to that
    // material shows on its sprites.
    EXPECT_EQ(sprite->spriteRenderer()->sharedMaterialPtr(), sprite->collection()->materials()[0]);
    sprite->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(sprite->spriteRenderer()->color().a, 0.5f);
    sprite->SetScale({2.0f, 3.0f});
    const engine::Vector3 size = sprite->bounds().size();
    // The expected size is taken from the sprite itself, so the test holds at either scale; no
    // platform is chosen here.
    const engine::Vector2 native = sprite->spriteRenderer()->sprite()->size();
    EXPECT_FLOAT_EQ(size.x, native.x * 2.0f);
    EXPECT_FLOAT_EQ(size.y, native.y * 3.0f);

    // With just a name, the sprite is looked up in the collection already set. A miss returns
    // false and leaves the renderer without a picture, rather than with the old one.
    EXPECT_FALSE(sprite->SetSprite("missing"));
    EXPECT_EQ(sprite->spriteRenderer()->sprite(), nullptr);
    // Detaching also takes the collection's material off the renderer.
    sprite->Detach();
    EXPECT_EQ(sprite->collection(), nullptr);
    EXPECT_EQ(sprite->spriteRenderer()->sharedMaterial(), nullptr);
}

// "tile" at 1x: a 2x2 px picture trimmed from 4x2 px, its right half empty, so the box it
// covers is x -0.02..0, y -0.01..0.01 around the untrimmed centre.
TEST_F(SpriteCollections, TheBoxColliderCoversThePictureAtTheSpritesScaleAndFollowsItsChanges) {
    // The numbers below hold for the 1x tile, so the platform is set before the first Load.
    engine::SpritePlatform::SetCurrent(engine::SpritePlatform::LowResolution);
    auto* object = engine::GameObject::Create("tile");
    object->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    auto* sprite = object->AddComponent<engine::CollectionSprite>();
    ASSERT_TRUE(sprite->SetSprite(engine::SpriteCollections::Load("Ground"), "tile"));
    auto* collider = object->AddComponent<engine::BoxCollider>();
    // Fits the collider at once: x from -0.02 to 0 gives the centre -0.01 and the width 0.02, and
    // y from -0.01 to 0.01 gives the centre 0 and the height 0.02.
    sprite->SetBoxCollider(collider);
    EXPECT_NEAR(collider->offset().x, -0.01f, 1e-6f);
    EXPECT_NEAR(collider->offset().y, 0.0f, 1e-6f);
    EXPECT_NEAR(collider->size().x, 0.02f, 1e-6f);
    EXPECT_NEAR(collider->size().y, 0.02f, 1e-6f);

    // the object's scale is the sprite's: in the world the collider is the drawn picture,
    // x 4.96..5.0 and y -0.03..0.03, not stretched a second time
    sprite->SetScale({2.0f, 3.0f});
    // Brings the new scale into the physics world before the points are tested.
    engine::Physics::SyncTransforms();
    struct Case {
        float x, y;
        bool inside;
    };
    // Points just inside two opposite corners, then points just outside. With the scale applied
    // twice the box would span x 4.92 to 5.0 and y -0.09 to 0.09, and would wrongly take in
    // (4.955, 0) and (4.98, 0.035).
    const Case cases[] = {{4.965f, 0.025f, true}, {4.995f, -0.025f, true}, {4.955f, 0.0f, false},
                          {5.005f, 0.0f, false},  {4.98f, 0.035f, false},  {4.92f, 0.0f, false}};
    for (const Case& c : cases) EXPECT_EQ(collider->OverlapPoint({c.x, c.y}), c.inside) << c.x << ", " << c.y;

    // tiled over 1 x 0.5 from the same pivot (the rect's right edge, its middle)
    sprite->SetTiled({1.0f, 0.5f});
    // With the pivot on the right edge, a width of 1 runs from -1 to 0 and has its centre at -0.5.
    // These are local values, so the object's scale does not appear in them.
    EXPECT_NEAR(collider->offset().x, -0.5f, 1e-6f);
    EXPECT_NEAR(collider->size().x, 1.0f, 1e-6f);
    EXPECT_NEAR(collider->size().y, 0.5f, 1e-6f);
    EXPECT_FALSE(sprite->SetSprite("missing"));
    EXPECT_NEAR(collider->size().x, 1.0f, 1e-6f) << "no picture, nothing to fit to";

    // Destroyed immediately, so the sprite must already report no collider on the next statement,
    // and the SetSprite after that must not reach for it.
    engine::Object::DestroyImmediate(collider);
    EXPECT_EQ(sprite->boxCollider(), nullptr);
    EXPECT_TRUE(sprite->SetSprite("tile")) << "a destroyed collider is no longer fitted";
}

TEST(SpriteAnimationClip, TheFrameAtATime) {
    // Four frames at 10 a second: a frame lasts 0.1 and the clip 0.4.
    engine::SpriteAnimationClip once{"hit", {"f0", "f1", "f2", "f3"}, 10.0f, false};
    engine::SpriteAnimationClip loop = once;
    loop.loop = true;
    struct Case {
        float time;
        int once, loop;
    };
    // The frame is the time times the rate, rounded down: 0.35 gives 3. At 0.4 the index is 4,
    // which the single clip holds at 3 and the loop wraps to 0; at 0.95 the loop shows 9 mod 4 =
    // 1. Time before the start shows frame 0 in both.
    const Case cases[] = {{0.0f, 0, 0},   {0.05f, 0, 0}, {0.1f, 1, 1}, {0.35f, 3, 3},
                          {0.4f, 3, 0},   {0.95f, 3, 1}, {-1.0f, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(once.FrameAt(c.time), c.once) << c.time;
        EXPECT_EQ(loop.FrameAt(c.time), c.loop) << c.time;
    }
    EXPECT_FLOAT_EQ(once.length(), 0.4f);
    // A clip without frames has no valid index, so callers have to expect -1.
    EXPECT_EQ(engine::SpriteAnimationClip{}.FrameAt(1.0f), -1);
}

}  // namespace

namespace {

TEST_F(SpriteCollections, AnAnimatorShowsTheFrameOfItsGameTimeAndStopsAfterAClipPlayedOnce) {
    auto* object = engine::GameObject::Create("hit");
    auto* sprite = object->AddComponent<engine::CollectionSprite>();
    sprite->SetSprite(engine::SpriteCollections::Load("Ground"), "tile");
    auto* animator = object->AddComponent<engine::SpriteAnimator>();
    // Play shows the first frame at once, before any game time has passed. "Ground" has no sprites
    // called f0 to f2; spriteName gives the name asked for even so, which is enough to follow the
    // animation.
    animator->Play({"hit", {"f0", "f1", "f2"}, 10.0f, false});
    EXPECT_EQ(sprite->spriteName(), "f0");
    Frames(1, 0.1f);
    EXPECT_EQ(sprite->spriteName(), "f1");
    Frames(1, 0.1f);
    EXPECT_EQ(sprite->spriteName(), "f2");
    // This brings the time to 0.5, past the clip's length of 0.3.
    Frames(3, 0.1f);
    EXPECT_EQ(sprite->spriteName(), "f2") << "a clip played once holds its last frame";
    EXPECT_FALSE(animator->isPlaying());
}

}  // namespace

// Collection sprites through the game's utilities: colour and fades, sorting on the renderer,
// sizes and colliders from the picture's box, textures bound again after a swap, clip lengths,
// and the developer's export of a sprite's collision shape to table cells.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ConvertSpriteColliderData.h"
#include "core/UtilColor.h"
#include "core/UtilSprite.h"
#include "core/ProjectLayers.h"
#include "core/UtilTween.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/runtime/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/sprites/SpriteSheet.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// One 8x4 page at 1x (0.01 world units a pixel):
// - "wide": 3x2 px, untrimmed 5x4, centred on its pivot;
// - "corner": 2x2 px cut from the top-left of a 4x4 picture, so its box around the pivot
//   (the untrimmed centre) is x -0.02..0, y 0..0.02: centre (-0.01, 0.01), size 0.02 x 0.02.
constexpr const char* kDefinition =
    "scale 1\n"
    "page 0 Set_0.png 8 4\n"
    "sprite wide 0 0 0 3 2 1 1 5 4\n"
    "sprite corner 0 4 0 2 2 0 0 4 4\n";

// Each test gets its own collection, built in memory from the definition above and one white page,
// so no picture files are needed.
class UtilSpriteTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        std::vector<std::unique_ptr<engine::Texture2D>> pages;
        pages.push_back(std::make_unique<engine::Texture2D>(8, 4));
        pages.back()->Fill(engine::Color32(255, 255, 255, 255));  // white: each sprite shows its tint
        pages.back()->Apply();
        std::shared_ptr<const engine::SpriteSheet> sheet = engine::SpriteSheet::FromText("Set", kDefinition, std::move(pages));
        ASSERT_NE(sheet, nullptr);
        collection_ = std::make_shared<engine::SpriteCollectionData>(sheet);
    }

    // The one name serves as both the object's name and the sprite looked up in the collection.
    // Repeated calls make separate objects that share the same collection.
    engine::CollectionSprite* Sprite(const char* name) {
        auto* sprite = engine::GameObject::Create(name)->AddComponent<engine::CollectionSprite>();
        EXPECT_TRUE(sprite->SetSprite(collection_, name));
        return sprite;
    }

    static void ExpectNear(const Vector3& got, const Vector3& want) {
        EXPECT_NEAR(got.x, want.x, 1e-6f);
        EXPECT_NEAR(got.y, want.y, 1e-6f);
        EXPECT_NEAR(got.z, want.z, 1e-6f);
    }

    std::shared_ptr<engine::SpriteCollectionData> collection_;
};

TEST_F(UtilSpriteTest, AlphaAndPropertiesGoToTheSpritesRendererAndNullIsIgnored) {
    engine::CollectionSprite* sprite = Sprite("wide");
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // Only the alpha is replaced; the tint set just before must survive.
    Util::SetAlpha(sprite, 0.25f);
    EXPECT_EQ(sprite->spriteRenderer()->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));

    engine::MaterialPropertyBlock block;
    block.SetFloat("_EffectAmount", 0.5f);
    Util::SetProperty(sprite, &block);
    // The value is read back into a second block, so the check covers what the renderer holds
    // rather than what was passed in.
    engine::MaterialPropertyBlock applied;
    sprite->spriteRenderer()->GetPropertyBlock(applied);
    float amount = 0.0f;
    EXPECT_TRUE(applied.GetFloat("_EffectAmount", amount));
    EXPECT_EQ(amount, 0.5f);

    // The cast gives the null a type, so that the overload for sprites is the one chosen.
    Util::SetAlpha(static_cast<engine::CollectionSprite*>(nullptr), 1.0f);
    Util::SetProperty(static_cast<engine::CollectionSprite*>(nullptr), &block);
    Util::SetProperty(sprite, nullptr);
    // a sprite that never showed anything has no renderer, and the block does not make one
    auto* bare = engine::GameObject::Create("bare")->AddComponent<engine::CollectionSprite>();
    Util::SetProperty(bare, &block);
    EXPECT_EQ(bare->GetComponent<engine::SpriteRenderer>(), nullptr);
}

TEST_F(UtilSpriteTest, ASpriteFadeStartsFromItsAlphaRunsOnGameTimeAndStopsWithTheSprite) {
    engine::CollectionSprite* sprite = Sprite("wide");
    // With linear easing over one second, the alpha equals the elapsed game time, so a
    // quarter-second frame must give 0.25.
    Extension::DOFade(sprite, 0.0f, 1.0f, 1.0f).SetEase(engine::Ease::Linear);
    EXPECT_EQ(sprite->color().a, 0.0f) << "jumps to from at once";
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.25f);
    engine::Time::SetTimeScale(0.0f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.25f) << "a paused game holds the fade";
    engine::Time::SetTimeScale(1.0f);
    // The 0.25 already played plus three more quarters completes the fade, so the two paused
    // frames added nothing.
    Frames(3, 0.25f);
    EXPECT_EQ(sprite->color().a, 1.0f);

    Extension::DOFade(sprite, 1.0f, 0.0f, 1.0f);
    // The count is 1 because the finished first fade is no longer active.
    EXPECT_EQ(engine::Tween::Kill(sprite), 1) << "the sprite is the fade's target";
    Extension::DOFade(sprite, 1.0f, 0.0f, 1.0f);
    engine::Object::Destroy(sprite->gameObject());
    // The fade needs four such frames to finish by itself. Having no active tween after two shows
    // that it ended with its sprite.
    Frames(2, 0.25f);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

TEST_F(UtilSpriteTest, SortingActsOnlyThroughAnExistingRenderer) {
    engine::CollectionSprite* sprite = Sprite("wide");
    engine::SpriteRenderer* renderer = sprite->spriteRenderer();
    Extension::SetSortingLayer(sprite, 3, 40);
    EXPECT_EQ(renderer->sortingLayerID(), 3);
    EXPECT_EQ(renderer->sortingOrder(), 40);
    Extension::SetSortingLayer(sprite, 5);
    EXPECT_EQ(renderer->sortingLayerID(), 5);
    EXPECT_EQ(renderer->sortingOrder(), 40) << "the layer alone keeps the order";
    Extension::SetSortingOrder(sprite, -2);
    EXPECT_EQ(renderer->sortingLayerID(), 5);
    EXPECT_EQ(renderer->sortingOrder(), -2);

    // This sprite has never shown a picture and so has no renderer. The three setters must neither
    // fail nor create one.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<engine::CollectionSprite>();
    Extension::SetSortingLayer(bare, 3, 40);
    Extension::SetSortingLayer(bare, 3);
    Extension::SetSortingOrder(bare, 40);
    EXPECT_EQ(bare->GetComponent<engine::SpriteRenderer>(), nullptr);
}

// Drawn off-screen at 640 x 360, 100 pixels a unit: a blue sprite on "BG" with a high order
// stays under a red one on "Object", and a green one faded to half shows the red through it.
TEST_F(UtilSpriteTest, SortedAndFadedSpritesDrawInLayerOrderWithTheirOpacity) {
    // The layers have to be defined before the names "Object" and "BG" are turned into ids below.
    ProjectLayers::Define();
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(640, 360, &error);
    ASSERT_NE(backend, nullptr) << error;
    engine::Graphics::SetBackend(std::move(backend));
    auto* eye = engine::GameObject::Create("camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    // The size is half the visible height: 1.8 units cover 180 of the 360 pixels, which gives the
    // 100 pixels a unit used in the lookup below.
    camera->SetOrthographicSize(1.8f);
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));

    // "wide" is 0.03 x 0.02 units, so a scale of 60 makes it 1.8 x 1.2
    auto place = [this](engine::Color tint, Vector2 at, float scale, const char* layer, int order) {
        engine::CollectionSprite* sprite = Sprite("wide");
        sprite->transform()->SetPosition({at.x, at.y, 0.0f});
        sprite->SetScale({scale, scale});
        sprite->SetColor(tint);
        Extension::SetSortingLayer(sprite, engine::SortingLayer::NameToID(layer), order);
        return sprite;
    };
    place({1, 0, 0, 1}, {-0.5f, 0.0f}, 60.0f, "Object", 0);   // x -1.4..0.4, y -0.6..0.6
    place({0, 0, 1, 1}, {0.5f, 0.0f}, 60.0f, "BG", 100);      // x -0.4..1.4
    engine::CollectionSprite* glass = place({0, 1, 0, 1}, {0.0f, 0.3f}, 30.0f, "Object", 0);  // x -0.45..0.45, y 0..0.6
    // The glass shares a layer with the red sprite and both began at order 0; the higher order
    // puts it on top. Changing the order leaves the layer alone.
    Extension::SetSortingOrder(glass, 5);
    Extension::DOFade(glass, 1.0f, 0.5f, 0.5f);
    // Three quarter-second frames outlast the half-second fade, so the last one is drawn with the
    // alpha already at 0.5.
    Frames(3, 0.25f);
    ASSERT_FLOAT_EQ(glass->color().a, 0.5f);

    engine::Texture2D frame(1, 1);
    ASSERT_TRUE(engine::Graphics::ReadScreen(frame));
    // The world origin is the middle of the screen, pixel (320, 180), and y is flipped because the
    // rows run from the top. Point (-1, -0.3) becomes pixel (220, 210). The fixed row width of 640
    // relies on the texture having taken the screen's size when it was read.
    const auto at = [&frame](float x, float y) {
        const int px = static_cast<int>(320.0f + x * 100.0f), py = static_cast<int>(180.0f - y * 100.0f);
        return frame.rowsTopDown()[static_cast<std::size_t>(py) * 640 + static_cast<std::size_t>(px)];
    };
    struct Case {
        const char* where;
        float x, y;
        int r, g, b;
    };
    // Each point lies where a particular set of sprites overlap. At x 0.42 the red sprite has
    // ended at 0.4 while the glass reaches 0.45, so green mixes with blue there. Half opacity
    // gives about 128 of each colour, and the tolerance of 3 absorbs rounding in the blend.
    const Case cases[] = {{"red alone", -1.0f, -0.3f, 255, 0, 0},
                          {"blue alone", 1.0f, -0.3f, 0, 0, 255},
                          {"red over blue (layer beats order)", 0.2f, -0.3f, 255, 0, 0},
                          {"half green over red", 0.2f, 0.3f, 128, 128, 0},
                          {"half green over blue", 0.42f, 0.3f, 0, 128, 128},
                          {"nothing", 0.0f, 1.0f, 0, 0, 0}};
    for (const Case& c : cases) {
        const engine::Color32 p = at(c.x, c.y);
        EXPECT_NEAR(p.r, c.r, 3) << c.where;
        EXPECT_NEAR(p.g, c.g, 3) << c.where;
        EXPECT_NEAR(p.b, c.b, 3) << c.where;
    }
}

TEST_F(UtilSpriteTest, SizesOfTheNamedSpriteAndOfTheShownPictureAtItsScale) {
    struct Named {
        const char* sprite;
        bool texels;
        Vector3 size;
    };
    // The named size is that of the untrimmed picture: "corner" counts as 4 x 4 although just 2 x
    // 2 pixels were cut. The flag chooses pixels instead of world units, which are 0.01 a pixel
    // here.
    const Named named[] = {{"wide", false, {0.05f, 0.04f, 0.0f}}, {"wide", true, {5.0f, 4.0f, 0.0f}},
                           {"corner", false, {0.04f, 0.04f, 0.0f}}, {"corner", true, {4.0f, 4.0f, 0.0f}}};
    for (const Named& c : named) {
        SCOPED_TRACE(c.sprite);
        ExpectNear(Extension::GetSpriteSize(collection_.get(), c.sprite, c.texels), c.size);
    }
    engine::LogCapture log;
    // A missing name gives a zero size in either unit. The two calls share one warning, so asking
    // again does not flood the log.
    ExpectNear(Extension::GetSpriteSize(collection_.get(), "gone", true), {});
    ExpectNear(Extension::GetSpriteSize(collection_.get(), "gone", false), {});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "a missing sprite is told once";
    EXPECT_TRUE(log.Contains("gone"));

    struct Shown {
        const char* sprite;
        Vector2 scale;
        Vector3 size;
    };
    // the trimmed picture, not the untrimmed one; a mirrored scale still gives a positive size
    const Shown shown[] = {{"wide", {1.0f, 1.0f}, {0.03f, 0.02f, 0.0f}},
                           {"wide", {2.0f, 0.5f}, {0.06f, 0.01f, 0.0f}},
                           {"corner", {-2.0f, 3.0f}, {0.04f, 0.06f, 0.0f}}};
    for (const Shown& c : shown) {
        SCOPED_TRACE(c.sprite);
        engine::CollectionSprite* sprite = Sprite(c.sprite);
        sprite->SetScale(c.scale);
        ExpectNear(Util::GetSpriteSize(sprite), c.size);
    }
    ExpectNear(Util::GetSpriteSize(nullptr), {});
}

TEST_F(UtilSpriteTest, CollidersFitThePictureInTheirOwnSpace) {
    engine::CollectionSprite* sprite = Sprite("corner");
    sprite->SetScale({2.0f, -3.0f});

    // a collider on another, unscaled holder takes the scale into its numbers
    auto* holder = engine::GameObject::Create("holder")->AddComponent<engine::BoxCollider>();
    // The box centre (-0.01, 0.01) times the scale (2, -3) gives the offset (-0.02, -0.03). The
    // offset keeps the mirroring sign, while the size uses the scale's magnitude: 0.04 by 0.06.
    Util::UpdateSpriteBoxCollider(sprite, holder);
    EXPECT_NEAR(holder->offset().x, -0.02f, 1e-6f);
    EXPECT_NEAR(holder->offset().y, -0.03f, 1e-6f);
    EXPECT_NEAR(holder->size().x, 0.04f, 1e-6f);
    EXPECT_NEAR(holder->size().y, 0.06f, 1e-6f);
    // With either argument null the call does nothing.
    Util::UpdateSpriteBoxCollider(nullptr, holder);
    Util::UpdateSpriteBoxCollider(sprite, nullptr);

    // the sprite's own collider lies under the object's scale, so it takes the box as it is
    Extension::UpdateBoxCollider2D(sprite);
    EXPECT_EQ(sprite->boxCollider(), nullptr) << "no collider on the object";
    auto* own = sprite->gameObject()->AddComponent<engine::BoxCollider>();
    // The earlier call had no collider to find and created none, so the fit has to be asked for
    // again once one has been added.
    Extension::UpdateBoxCollider2D(sprite);
    EXPECT_EQ(sprite->boxCollider(), own);
    EXPECT_NEAR(own->offset().x, -0.01f, 1e-6f);
    EXPECT_NEAR(own->offset().y, 0.01f, 1e-6f);
    EXPECT_NEAR(own->size().x, 0.02f, 1e-6f);
    EXPECT_NEAR(own->size().y, 0.02f, 1e-6f);
    // After that fit the sprite keeps hold of the collider, so changing the picture resizes it
    // without another call. "wide" is centred on its pivot, which brings the offset back to 0.
    sprite->SetSprite("wide");
    EXPECT_NEAR(own->offset().x, 0.0f, 1e-6f) << "kept fitted as the sprite changes";
    EXPECT_NEAR(own->size().x, 0.03f, 1e-6f);
}

TEST_F(UtilSpriteTest, ACollectionCopyGetsItsPagesBackAfterASwap) {
    // The copy belongs to the caller and is reached through its own materials. Clearing the first
    // one's texture leaves it without a picture until ReloadTexture binds the sheet's page 0
    // again.
    std::unique_ptr<engine::SpriteCollectionData> copy = collection_->Instantiate();
    copy->materials()[0]->SetMainTexture(nullptr);
    Extension::ReloadTexture(copy.get());
    EXPECT_EQ(copy->materials()[0]->mainTexture(), copy->sheet().page(0));
}

TEST_F(UtilSpriteTest, AnimationLengthIsTheCurrentClipsFramesOverItsRate) {
    auto* animator = Sprite("wide")->gameObject()->AddComponent<engine::SpriteAnimator>();
    EXPECT_EQ(Util::GetSpriteAnimLength(nullptr), 0.0f);
    EXPECT_EQ(Util::GetSpriteAnimLength(animator), 0.0f) << "nothing played yet";
    struct Case {
        engine::SpriteAnimationClip clip;
        float length;
    };
    // The length is the number of frames divided by the rate: 4 / 10 is 0.4 and 3 / 12 is 0.25.
    // Looping does not matter, since one pass is measured. A rate of 0 gives 0 instead of a
    // division by zero.
    const Case cases[] = {{{"hit", {"wide", "corner", "wide", "corner"}, 10.0f, false}, 0.4f},
                          {{"coin", {"wide", "corner", "wide"}, 12.0f, true}, 0.25f},
                          {{"still", {"wide"}, 0.0f, false}, 0.0f},
                          {{"empty", {}, 24.0f, false}, 0.0f}};
    for (const Case& c : cases) {
        animator->Play(c.clip);
        EXPECT_FLOAT_EQ(Util::GetSpriteAnimLength(animator), c.length) << c.clip.name;
    }
    // The loop left the empty clip as the current one, so "hit" is played again. Ten frames of 0.1
    // seconds run well past its 0.4.
    animator->Play(cases[0].clip);
    Frames(10, 0.1f);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_FLOAT_EQ(Util::GetSpriteAnimLength(animator), 0.4f) << "a finished clip is still the current one";
}

TEST_F(UtilSpriteTest, TheCollisionExportWritesThePolygonOrElseTheBoxAfterTheSpriteAndItsCollection) {
    enum class Shape { Polygon, EmptyPolygonAndBox, Box, ChildBox, Circle };
    struct Case {
        Shape shape;
        const char* text;
    };
    // A row is the sprite, a tab, the collection, then a tab and the shape with its parts joined
    // by "&". Polygon points are written with two decimals, so 0.333 becomes 0.33. A box is
    // written as its offset and then its size, with no padding, so 1.0 becomes 1. A circle adds
    // nothing, not even the second tab.
    const Case cases[] = {
        {Shape::Polygon, "corner\tSet\t(0.00, 0.00)&(1.50, -0.25)&(0.33, 2.00)"},
        {Shape::EmptyPolygonAndBox, "corner\tSet\t(0.5, -0.25)&(1, 2)"},
        {Shape::Box, "corner\tSet\t(0.5, -0.25)&(1, 2)"},
        {Shape::ChildBox, "corner\tSet\t(0.5, -0.25)&(1, 2)"},
        {Shape::Circle, "corner\tSet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new object for each case keeps the colliders of earlier cases out of the search.
        engine::CollectionSprite* sprite = Sprite("corner");
        engine::GameObject* object = sprite->gameObject();
        auto box = [](engine::GameObject* on) {
            auto* collider = on->AddComponent<engine::BoxCollider>();
            collider->SetOffset({0.5f, -0.25f});
            collider->SetSize({1.0f, 2.0f});
        };
        switch (c.shape) {
            case Shape::Polygon:
                object->AddComponent<engine::PolygonCollider>()->SetPoints({{0.0f, 0.0f}, {1.5f, -0.25f}, {0.333f, 2.0f}});
                // The polygon comes first when both shapes are present, so this box must leave no
                // trace in the text.
                box(object);
                break;
            case Shape::EmptyPolygonAndBox:
                // A polygon without points counts as having no shape, and the export moves on to
                // the box.
                object->AddComponent<engine::PolygonCollider>();
                box(object);
                break;
            case Shape::Box:
                box(object);
                break;
            case Shape::ChildBox: {
                engine::GameObject* child = engine::GameObject::Create("shape");
                // The box sits on a child here, so the export has to look below the sprite's own
                // object as well. The expected text is the same as for a box on the object itself.
                child->transform()->SetParent(object->transform(), false);
                box(child);
                break;
            }
            case Shape::Circle:
                object->AddComponent<engine::CircleCollider>();
                break;
        }
        // Three cases expect the same text, so without this reset a conversion that wrote nothing
        // could pass on the previous case's result.
        engine::Application::SetClipboard("");
        object->AddComponent<ConvertSpriteColliderData>()->Convert();
        EXPECT_EQ(engine::Application::Clipboard(), c.text);
    }
}

TEST_F(UtilSpriteTest, TheCollisionExportOnlyLogsAMissingSpriteOrCollider) {
    engine::GameObject* bare = engine::GameObject::Create("bare");
    // The collider is present so that the missing sprite is the one reason for the export to stop.
    bare->AddComponent<engine::BoxCollider>();
    engine::CollectionSprite* sprite = Sprite("wide");
    engine::Application::SetClipboard("kept");
    engine::LogCapture log;
    bare->AddComponent<ConvertSpriteColliderData>()->Convert();
    EXPECT_TRUE(log.Contains("Sprite == null"));
    // This object has a sprite but no collider of any kind. A circle would not end here: it counts
    // as a collider, and the two names are still written.
    sprite->gameObject()->AddComponent<ConvertSpriteColliderData>()->Convert();
    EXPECT_TRUE(log.Contains("Collider == null"));
    // Neither failed conversion may touch the clipboard, so the text placed there beforehand is
    // still in place.
    EXPECT_EQ(engine::Application::Clipboard(), "kept");
}

}  // namespace

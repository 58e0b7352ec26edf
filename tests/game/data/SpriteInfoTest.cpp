// Table sprites on UI images: the atlas comes from the sprite table, the sprite arrives
// through the atlas cache, and an image gone by then is left alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/SPRITE_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"

namespace {

// Drives SPRITE_INFO::SetSprite against a small sprite table while holding back the moment an
// atlas arrives. UseFakeAtlasCache installs a loader that answers nothing and just stores the
// atlas name, the sprite name and the callback in `requests`. A test then calls a stored `loaded`
// itself, with a size of its choosing, and looks at the image before and after. The loader belongs
// to SPRITE_INFO and not to the fixture, so each test must leave it empty for the next.
class SpriteInfoTest : public testing_support::RuntimeFixture {
protected:
    void TearDown() override {
        // Reset before the base teardown: the fake loader captures `this`, and SPRITE_INFO would
        // otherwise still hold it after the fixture is gone.
        SPRITE_INFO::SetAtlasLoader({});
        RuntimeFixture::TearDown();
    }

    struct Request {
        std::string atlas;
        std::string sprite;
        std::function<void(engine::Vector2)> loaded;
    };

    void UseFakeAtlasCache() {
        SPRITE_INFO::SetAtlasLoader(
            [this](const std::string& atlas, const std::string& sprite, std::function<void(engine::Vector2)> loaded) {
                // The names come in as references, so they are copied for later; the callback is
                // moved and not called, which keeps the request pending.
                requests.push_back({atlas, sprite, std::move(loaded)});
            });
    }

    static engine::Image* MakeImage() {
        engine::GameObject* node = engine::GameObject::Create("Icon");
        // The 10 x 10 start differs from the 64 x 32 that the callbacks deliver, so a resize is
        // visible.
        node->AddComponent<engine::RectTransform>()->SetSizeDelta({10.0f, 10.0f});
        return node->AddComponent<engine::Image>();
    }

    // In call order, which is what lets a test match requests[i] to its i-th accepted SetSprite
    // call.
    std::vector<Request> requests;
};

TEST_F(SpriteInfoTest, ShowsTheSpriteWhenItsAtlasArrives) {
    data_test::ScopedTables tables(
        data_test::Tables(data_test::TableFromRows<SpriteInfoTable>("ICON_STAT_EXP|UIIcon\nbutton_blue|UICommon")));
    UseFakeAtlasCache();
    engine::Image* sized = MakeImage();
    engine::Image* kept = MakeImage();

    SPRITE_INFO::SetSprite(sized, "ICON_STAT_EXP", true);
    SPRITE_INFO::SetSprite(kept, "button_blue", false);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].atlas, "UIIcon");
    EXPECT_EQ(requests[0].sprite, "ICON_STAT_EXP");
    EXPECT_EQ(sized->sprite(), "") << "nothing shows before the atlas is there";

    requests[0].loaded({64.0f, 32.0f});
    requests[1].loaded({64.0f, 32.0f});
    EXPECT_EQ(sized->sprite(), "ICON_STAT_EXP");
    // The last argument of SetSprite decides the size: with true the width goes from 10 to the
    // delivered 64, with false it stays 10 though the same size came in.
    EXPECT_FLOAT_EQ(sized->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x, 64.0f);
    EXPECT_EQ(kept->sprite(), "button_blue");
    EXPECT_FLOAT_EQ(kept->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x, 10.0f);
}

TEST_F(SpriteInfoTest, AsksNothingWithoutImageNameOrRowAndLeavesADestroyedImageAlone) {
    data_test::ScopedTables tables(
        data_test::Tables(data_test::TableFromRows<SpriteInfoTable>("ICON_STAT_EXP|UIIcon")));
    UseFakeAtlasCache();
    engine::Image* image = MakeImage();
    SPRITE_INFO::SetSprite(static_cast<engine::Image*>(nullptr), "ICON_STAT_EXP", false);
    SPRITE_INFO::SetSprite(image, "", false);
    SPRITE_INFO::SetSprite(image, "not_in_table", false);
    EXPECT_TRUE(requests.empty());

    SPRITE_INFO::SetSprite(image, "ICON_STAT_EXP", true);
    ASSERT_EQ(requests.size(), 1u);
    // The request is still pending here, so its callback outlives the image it was made for.
    engine::DestroyImmediate(image->gameObject());
    requests[0].loaded({64.0f, 32.0f});  // must not touch the destroyed image
}

TEST_F(SpriteInfoTest, WithoutAnAtlasCacheTheSpriteShowsAtOnce) {
    data_test::ScopedTables tables(
        data_test::Tables(data_test::TableFromRows<SpriteInfoTable>("ICON_STAT_EXP|UIIcon")));
    engine::Image* image = MakeImage();
    // No fake loader is installed in this test, so no callback is left to call: the name must be
    // set by the time SetSprite returns.
    SPRITE_INFO::SetSprite(image, "ICON_STAT_EXP", true);
    EXPECT_EQ(image->sprite(), "ICON_STAT_EXP");
}

}  // namespace

/*
 * Checks a sprite component that finds its picture through a table row and passes size, colour,
 * flip and sorting on to the renderer on the same object. The fixture builds one object with a
 * renderer and the component beside it, and the tests act on the component and read the renderer.
 * The table must be in place before a sprite is set by name, since the row tells which atlas holds
 * it. Fading is driven by stepping frames of a fixed length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/SPRITE_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/SpriteAtlas.h"
#include "game/data/DataTestSupport.h"
#include "support/RuntimeFixture.h"
#include "world/SpriteObject.h"

namespace {

class SpriteObjectTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::GameObject* go = engine::GameObject::Create("marker");
        renderer = go->AddComponent<engine::SpriteRenderer>();
        marker = go->AddComponent<SpriteObject>();
    }
    engine::SpriteRenderer* renderer = nullptr;
    SpriteObject* marker = nullptr;
};

TEST_F(SpriteObjectTest, ShowsTableSpritesFromTheirAtlasAndDrivesItsRenderer) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<SpriteInfoTable>("ICON_STAT_EXP|UIIcon")));
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    marker->SetSprite("");
    marker->SetSprite("not_in_table");
    // Neither an empty name nor one without a row gives the renderer a sprite, and neither call
    // fails.
    EXPECT_EQ(renderer->sprite(), nullptr);
    marker->SetSprite("ICON_STAT_EXP");
    engine::SpriteAtlas::RegisterLoader();
    ASSERT_NE(renderer->sprite(), nullptr);
    // Both sides are compared as pointers, so the renderer has to hold the atlas's own sprite and
    // not an equal copy.
    EXPECT_EQ(renderer->sprite(), engine::Resources::Load<engine::SpriteAtlas>("Atlas/UIIcon")->GetSprite("ICON_STAT_EXP"));

    marker->SetSize({2.0f, 0.5f});
    EXPECT_FLOAT_EQ(marker->Width(), 2.0f);
    EXPECT_FLOAT_EQ(marker->Height(), 0.5f);
    marker->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    marker->SetAlpha(0.25f);
    // SetAlpha replaces only the fourth component: red stays (1, 0, 0) and alpha goes from 1 to
    // 0.25.
    EXPECT_EQ(renderer->color(), engine::Color(1.0f, 0.0f, 0.0f, 0.25f));
    marker->SetFlip(true);
    marker->SetSorting(3, 7);
    EXPECT_TRUE(renderer->flipX());
    EXPECT_EQ(renderer->sortingLayerID(), 3);
    EXPECT_EQ(renderer->sortingOrder(), 7);

    // This object has no renderer, so the setters must cope with that and the width reads as 0.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<SpriteObject>();
    bare->SetSprite("ICON_STAT_EXP");
    bare->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(bare->Width(), 0.0f);
}

TEST_F(SpriteObjectTest, FadeStepsEachFrameAndStopsWithoutAStepAtItsTime) {
    marker->Fade(1.0f, 1.0f, 0.0f);
    std::vector<float> alphas{renderer->color().a};
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1, 0.25f);
        alphas.push_back(renderer->color().a);
    }
    // Each quarter second takes off 0.25. The fourth frame reaches the full second, and there the
    // fade ends without a step, so alpha rests at 0.25 and never gets to the target 0.
    EXPECT_EQ(alphas, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f}));
}

}  // namespace

// The shipped art covers what the shipped tables name: every sprite-table row's sprite in
// its atlas and every projectile's sprite in the projectile collection, at both scales.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "engine/sprites/SpriteSheet.h"
#include "support/RuntimeFixture.h"

namespace {

struct Use {
    std::string sprite, set;
    int line;
};

// column `spriteColumn` of every row of a shipped table, in `set` or in the row's column `setColumn`
std::vector<Use> Uses(const std::string& table, size_t spriteColumn, int setColumn, const std::string& set) {
    std::ifstream in(std::string(ONAIR_SOURCE_DIR) + "/content/tables/" + table);
    std::vector<Use> uses;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1) {
            cells.push_back(line.substr(start, bar - start));
        }
        cells.push_back(line.substr(start));
        if (cells.size() <= spriteColumn) continue;
        const std::string name = cells[spriteColumn];
        if (name.empty() || name == "none") continue;
        uses.push_back({name, setColumn >= 0 ? cells[static_cast<size_t>(setColumn)] : set, number});
    }
    return uses;
}

class ArtContent : public testing_support::RuntimeFixture {};

TEST_F(ArtContent, EverySpriteATableNamesExistsInItsSetAtBothScales) {
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    std::vector<std::pair<std::string, Use>> uses;
    for (const Use& u : Uses("SpriteInfo.txt", 0, 1, "")) uses.push_back({"SpriteInfo.txt", u});
    for (const Use& u : Uses("ProjectileInfo.txt", 2, -1, "Projectile")) uses.push_back({"ProjectileInfo.txt", u});
    ASSERT_GT(uses.size(), 100u);
    for (const char* platform : {"1x", "2x"}) {
        std::map<std::string, std::unique_ptr<engine::SpriteSheet>> sheets;
        for (const auto& [table, use] : uses) {
            auto& sheet = sheets[use.set];
            if (!sheet) sheet = engine::SpriteSheet::Load(use.set, platform);
            ASSERT_NE(sheet, nullptr) << use.set << " at " << platform;
            EXPECT_NE(sheet->GetSprite(use.sprite), nullptr)
                << table << ":" << use.line << ": " << use.sprite << " not in " << use.set << " at " << platform;
        }
    }
}

}  // namespace

namespace {

// A stage frame built of shipped sprites, drawn off-screen: the ground, a crate, shadows,
// shots, a muzzle flash, a hit, an explosion and dropped coins land on screen with their
// own colours. The frame is kept as build/art-stage-frame.png for a person to look at.
TEST_F(ArtContent, AStageFrameOfShippedSpritesDraws) {
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(640, 360, &error);
    ASSERT_NE(backend, nullptr) << error;
    engine::Graphics::SetBackend(std::move(backend));
    auto* eye = engine::GameObject::Create("camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(1.8f);  // 100 pixels a unit on a 360 pixel frame
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));

    int order = 0;
    auto place = [&order](const char* set, const char* sprite, engine::Vector2 at) {
        auto* object = engine::GameObject::Create(sprite);
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* shown = object->AddComponent<engine::CollectionSprite>();
        EXPECT_TRUE(shown->SetSprite(engine::SpriteCollections::Load(set), sprite)) << set << "/" << sprite;
        shown->spriteRenderer()->SetSortingOrder(order++);
        return shown;
    };
    place("Backdrop", "sky", {0.0f, 0.0f})->SetTiled({6.4f, 3.6f});
    place("Backdrop", "cloud", {-1.8f, 1.2f});
    place("Backdrop", "hill", {1.6f, -0.6f});
    place("Backdrop", "ground_tile", {0.0f, -1.5f})->SetTiled({6.4f, 0.64f});
    place("Effect", "shadow", {-1.6f, -1.15f});
    place("Backdrop", "crate", {-1.6f, -0.85f});
    place("Projectile", "muzzle_flash_2", {-1.1f, -0.2f});
    place("Projectile", "bullet_medium", {-0.5f, -0.2f});
    place("Projectile", "bullet_enemy_large", {0.8f, 0.1f});
    place("Projectile", "missile_small", {0.2f, 0.6f});
    place("Effect", "hit_bullet_2", {1.2f, -0.2f});
    place("Effect", "explosion_3", {2.2f, 0.3f});
    place("Effect", "drop_gold_coin", {0.4f, -1.1f});
    place("Effect", "drop_item_box", {0.9f, -1.05f});
    place("Effect", "target_marker", {2.2f, 0.3f});
    engine::Headless::StepFrames(1);

    engine::Texture2D frame(1, 1);
    ASSERT_TRUE(engine::Graphics::ReadScreen(frame));
    ASSERT_EQ(frame.width(), 640);
    const auto at = [&frame](float x, float y) {  // world units to the frame's pixels
        const int px = static_cast<int>(320.0f + x * 100.0f), py = static_cast<int>(180.0f - y * 100.0f);
        return frame.rowsTopDown()[static_cast<std::size_t>(py) * 640 + px];
    };
    const engine::Color32 sky = at(-3.0f, 0.5f), ground = at(-3.0f, -1.7f), coin = at(0.475f, -1.1f);
    EXPECT_GT(sky.b, 200) << "the sky tiles the whole frame";
    EXPECT_GT(ground.r, ground.b) << "brown earth below the grass";
    EXPECT_GT(coin.r, 150);
    EXPECT_GT(coin.g, 80);
    EXPECT_LT(coin.b, 100) << "a gold coin is drawn over the ground";
    const auto png = frame.EncodeToPNG();
    std::ofstream(std::string(ONAIR_RESOURCES_DIR) + "/../art-stage-frame.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace

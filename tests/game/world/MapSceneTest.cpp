// The first map of every shipped style as the game's map loader builds it, drawn
// off-screen: the whole field with its decoration and frame (build/map-<style>.png), and the
// player's camera at the top-left corner of the field, in the map's weather and light
// (build/map-<style>-view.png), for a person to look at.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "../data/DataTestSupport.h"
#include "MapStageSupport.h"
#include "core/Pool_World.h"
#include "data/MAP_INFO.h"
#include "data/MAP_SUB_INFO.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/PointLight.h"
#include "engine/render/SdlBackend.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "support/RuntimeFixture.h"
#include "world/BgItem.h"
#include "world/BgManager.h"
#include "world/BgTile.h"
#include "world/DayNightEffects.h"
#include "world/MapTemplates.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"
#include "world/WeatherEffects.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

class MapSceneTest : public testing_support::RuntimeFixture {
protected:
    // a fresh stage scene: the pool, the map's managers, the camera with the weather under
    // it and the player's light
    void Stage() {
        tables.reset();
        engine::Runtime::ResetForTests();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        tables.emplace();
        engine::Random::InitState(1001);
        map_test::RegisterStageTemplates();
        RegisterPoolTemplates();
        ASSERT_NE(Pool_World::Inst(), nullptr);

        eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        WeatherEffects* weather = WeatherEffects::Inst();
        ASSERT_NE(weather, nullptr);
        weather->transform()->SetParent(eye->transform(), false);
        weather->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
        auto* lamp = engine::GameObject::Create("player light");
        light = lamp->AddComponent<engine::PointLight>();
        light->SetColor(engine::Color(0.12f, 0.1f, 0.07f, 1.0f));
        ASSERT_NE(DayNightEffects::Inst(), nullptr);
        DayNightEffects::Inst()->SetPoint(light);
        map = BgManager::Inst();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        tables.reset();
        SortingLayerUtil::ResetForTests();
        RuntimeFixture::TearDown();
    }

    void Look(engine::Vector2 centre, float orthographicSize) {
        eye->transform()->SetPosition({centre.x, centre.y, -10.0f});
        camera->SetOrthographicSize(orthographicSize);
    }

    // Runs the scene for a while without drawing it (the weather falls, rigs move on).
    static void Run(float seconds) {
        engine::Graphics::SetBackend(std::make_unique<engine::NullBackend>(kWidth, kHeight));
        engine::Headless::StepFrames(static_cast<int>(seconds / engine::Headless::kFrame));
    }

    // draws a frame and keeps it as build/<file>
    void Shoot(const std::string& file) {
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(kWidth, kHeight, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
        engine::Headless::StepFrames(1);
        ASSERT_TRUE(engine::Graphics::ReadScreen(frame));
        const auto png = frame.EncodeToPNG();
        std::ofstream(std::string(ONAIR_RESOURCES_DIR) + "/../" + file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // the share of the frame that is not the black background
    double Drawn() const {
        int drawn = 0;
        for (const engine::Color32& p : frame.rowsTopDown()) drawn += p.r > 8 || p.g > 8 || p.b > 8;
        return static_cast<double>(drawn) / (kWidth * kHeight);
    }

    std::optional<data_test::ShippedTables> tables;
    engine::GameObject* eye = nullptr;
    engine::Camera* camera = nullptr;
    engine::PointLight* light = nullptr;
    BgManager* map = nullptr;
    engine::Texture2D frame{1, 1};
};

TEST_F(MapSceneTest, TheMapLoaderBuildsEveryShippedStyle) {
    struct Style {
        const char* mapId;
        const char* name;
    };
    const Style styles[] = {{"MAP_1001", "forest"}, {"MAP_1002", "hollow"}, {"MAP_1003", "dunes"}, {"MAP_1004", "camp"},
                            {"MAP_1005", "frost"},  {"MAP_1006", "scrap"},  {"MAP_1007", "grave"}, {"MAP_1008", "crater"}};
    std::set<std::string> keys;
    for (const Style& style : styles) {
        SCOPED_TRACE(style.mapId);
        Stage();
        if (HasFatalFailure()) return;
        map->LoadMap(style.mapId);
        const MapInfo* row = MAP_INFO::Get(style.mapId);
        ASSERT_NE(row, nullptr);
        keys.insert(row->MapPresetKey());
        ASSERT_EQ(map->BgTiles.size(), static_cast<size_t>(row->W() * row->H()));
        EXPECT_FALSE(map->BgObjs.empty()) << "standing objects on the field";
        EXPECT_TRUE(map->LoadedObject) << "the style's decoration";
        int decals = 0;
        for (const auto& tile : map->BgTiles) {
            ASSERT_TRUE(tile);
            EXPECT_NE(tile->Tile->definition(), nullptr) << tile->Tile->spriteName();
            if (const BgTile::ItemList* items = tile->GetItems(eMapPresetType::Ground)) decals += static_cast<int>(items->size());
            // animated ground (fire, lava, spores, acid) idles on its rig in the item's skin
            for (const auto& [kind, items] : tile->Items) {
                for (const auto& item : items) {
                    if (item && item->Data->MapItemType == eMapItemType::Anim) {
                        ASSERT_TRUE(item->Anim) << item->Data->ItemId();
                        EXPECT_NE(item->Anim->state().GetCurrent(0), nullptr) << item->Data->ItemId();
                    }
                }
            }
        }
        EXPECT_GT(decals, 0);
        for (const auto& object : map->BgObjs) {
            ASSERT_TRUE(object);
            ASSERT_NE(object->Data, nullptr);
            if (object->Data->MapItemType == eMapItemType::Sprite) EXPECT_NE(object->Sprite->definition(), nullptr) << object->Data->ItemId();
        }

        // the whole field and the room above it
        const engine::Rect& room = map->BgCamRect;
        light->transform()->SetPosition({room.x + room.width * 0.5f, room.y + room.height * 0.5f, 0.0f});
        light->SetRange(40.0f);
        Look({room.x + room.width * 0.5f, room.y + room.height * 0.5f}, room.height * 0.5f + 1.0f);
        Shoot(std::string("map-") + style.name + ".png");
        EXPECT_GT(Drawn(), 0.5) << "the field fills most of the frame";

        // the player's camera near the top-left corner, the player's light by it
        const engine::Vector2 view{room.x + 6.4f, room.y + room.height - 3.6f};
        light->transform()->SetPosition({view.x, view.y - 0.5f, 0.0f});
        light->SetRange(12.0f);
        Look(view, 3.6f);
        Run(6.0f);  // the weather has filled the view
        Shoot(std::string("map-") + style.name + "-view.png");
        EXPECT_GT(Drawn(), 0.9) << "the camera's room is all map";
    }
    EXPECT_EQ(keys.size(), 8u) << "eight styles";
}

}  // namespace

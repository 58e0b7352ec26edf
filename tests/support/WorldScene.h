#pragma once
// The pieces of the world's drawn test scenes: the battle's effect and text templates with the
// stage pool, the forest field (ground tiles from the forest collection laid over a rectangle,
// sprites standing on it sorted by their ground point) and the screenshot kept in build/.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "characters/BaseChar.h"
#include "core/Pool_World.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlBackend.h"
#include "support/MainCamera.h"
#include "world/Projectile.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "support/PlaceSprite.h"
#include "world/EffectTemplates.h"
#include "world/PlayEffect.h"
#include "world/PoolTemplates.h"
#include "world/TM_TextEffect.h"
#include "world/TextEffect.h"

#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "world/GameUtil.h"

namespace testing_support {

// the effect holders, floating texts and effect looks of the battle, and the stage's pool
inline void RegisterBattleTemplates() {
    PlayEffect::RegisterTemplate();
    TM_TextEffect::RegisterTemplate();
    TextEffect::RegisterTemplate();
    RegisterEffectTemplates();
    RegisterPoolTemplates();
    ASSERT_NE(Pool_World::Inst(), nullptr);
}

// the frame on screen, also kept as build/<file> for a person to look at
inline void SaveShot(const std::string& file, engine::Texture2D& shot) {
    EXPECT_TRUE(engine::Graphics::ReadScreen(shot));
    const auto png = shot.EncodeToPNG();
    std::ofstream(std::string(ONAIR_RESOURCES_DIR) + "/../" + file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// a forest sprite standing on the ground at its point (a tree, a rock, a crate)
inline engine::CollectionSprite* StandForest(const char* sprite, const engine::Vector3& at) {
    return PlaceSprite("SC_Ground_Forest", sprite, at, GameUtil::CalSortingOrder(at), "Object");
}

// forest ground tiles (2.56 units square) over the area, in a mixed pattern
inline void LayForestTiles(const engine::Rect& area) {
    static const char* tiles[] = {"forest_tile_a1", "forest_tile_b2", "forest_tile_a3", "forest_tile_c1",
                                  "forest_tile_a2", "forest_tile_c3", "forest_tile_b1", "forest_tile_c2"};
    int tile = 0;
    for (float y = area.y; y <= area.y + area.height; y += 2.56f) {
        for (float x = area.x; x <= area.x + area.width; x += 2.56f) {
            PlaceSprite("SC_Ground_Forest", tiles[tile++ % 8], {x, y, 0}, 0);
        }
    }
}

// The off-screen frame, the camera and the forest field with a tree and a rock, walkable and
// inside the shots' area (the fight scenes' stage); false without a frame.
inline bool OpenForestField() {
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
    EXPECT_NE(backend, nullptr) << error;
    if (!backend) return false;
    engine::Graphics::SetBackend(std::move(backend));
    engine::Camera* camera = MakeMainCamera(3.6f);
    camera->transform()->SetPosition({1.6f, 0.4f, -10});
    const engine::Rect field(-7.68f, -5.12f, 20.0f, 10.0f);
    LayForestTiles(field);
    BaseChar::SetMoveRect(field);
    Projectile::SetArea(field);
    StandForest("forest_tree", {-3.8f, 2.1f, 0});
    StandForest("forest_rock", {0.6f, -2.7f, 0});
    return true;
}

}  // namespace testing_support

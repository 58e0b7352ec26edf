// The stage map built from a small fixture table set: the field and camera rectangles, the
// tile grid, the frame, weather, night, slide and vignette, the decoration, the item
// slots' chances, clearing for the next map with every piece given back to the pool, and
// the damaging ground acting on the player character standing in it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../data/DataTestSupport.h"
#include "MapStageSupport.h"
#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "data/MAP_ITEM_INFO.h"
#include "data/records/MapInfo.h"
#include "data/records/MapItemInfo.h"
#include "data/records/MapItemPresetInfo.h"
#include "data/records/MapItemSubInfo.h"
#include "data/records/MapKeyInfo.h"
#include "data/records/MapPresetInfo.h"
#include "data/records/MapSubInfo.h"
#include "characters/BaseChar.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"
#include "world/BgFrame.h"
#include "world/BgItemGround.h"
#include "world/BgItemGroundDot.h"
#include "world/BgItemGroundSlow.h"
#include "world/BgItemObject.h"
#include "world/BgManager.h"
#include "world/BgTile.h"
#include "world/DayNightEffects.h"
#include "world/GameUtil.h"
#include "world/MapTemplates.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"
#include "world/Projectile.h"
#include "world/SortingLayerUtil.h"
#include "world/WeatherEffects.h"

namespace {

using data_test::Lines;
using data_test::TableFromRows;
using engine::Vector3;

// Styles: STYLE_T with one preset whose slots always place a decal, a standing object and
// burning ground, and never a slowing one; STYLE_BARE without presets; STYLE_NOKEY without a
// key row; STYLE_D on another ground collection.
std::vector<std::unique_ptr<IDataParser>> FixtureTables() {
    return data_test::Tables(
        TableFromRows<MapInfoTable>(Lines({
            "1|MAP_A|STYLE_T|4|3",
            "2|MAP_B|STYLE_T|2|2",
            "3|MAP_BARE|STYLE_BARE|2|2",
            "4|MAP_NOKEY|STYLE_NOKEY|1|1",
            "5|MAP_DUNES|STYLE_D|1|1",
        })),
        TableFromRows<MapSubInfoTable>("MAP_B|(10, 2)|True|Deco_Forest|2"),
        TableFromRows<MapKeyInfoTable>(Lines({
            "STYLE_T|frame_forest|0.5|Rain|True|True|#10203040",
            "STYLE_BARE|frame_dunes|0.6|None|False|False|#00000000",
        })),
        TableFromRows<MapPresetInfoTable>(Lines({
            "t_a|STYLE_T|SC_Ground_Forest|forest_tile_a1&forest_tile_a2&forest_tile_a3",
            "nokey_a|STYLE_NOKEY|SC_Ground_Forest|forest_tile_b1",
            "slots|STYLE_NONE|SC_Ground_Forest|forest_tile_c1",
            "d_a|STYLE_D|SC_Ground_Dunes|dunes_tile_a1",
        })),
        TableFromRows<MapItemPresetInfoTable>(Lines({
            "1|t_a|Ground|10|(0.5, 0.5)|forest_flower",
            "2|t_a|Object|10|(-0.2, 0.7)|forest_tree&forest_rock",
            "3|t_a|GroundDot|10|(0, -0.8)|burn",
            "4|t_a|GroundSlow|0|(0, 0)|mud",
            "5|slots|Ground|0|(0, 0)|forest_flower",
            "6|slots|Ground|5|(0, 0)|forest_grass",
        })),
        TableFromRows<MapItemInfoTable>(Lines({
            "forest_flower|False|0|Sprite|SC_Ground_Forest|||BG|10|0|(0, 0)|(0, 0)|0|",
            "forest_grass|False|0|Sprite|SC_Ground_Forest|||BG|7|0|(0, 0)|(0, 0)|0|",
            "forest_tree|True|0|Sprite|SC_Ground_Forest|||Object|0|1.2|(0, 0.15)|(0.35, 0.9)|0|(-0.4, 0)&(0.4, 0)&(0.3, 0.3)",
            "forest_rock|False|0|Sprite|SC_Ground_Forest|||Object|0|0.8|(0, 0)|(0, 0)|1|",
            "burn|False|0|Sprite|SC_Ground_Forest|||BG|5|0|(0, 0.1)|(1.2, 0.6)|0|",
            "mud|False|0|Sprite|SC_Ground_Forest|||BG|5|0|(0, 0)|(1.2, 0.6)|0|",
        })),
        TableFromRows<MapItemSubInfoTable>(Lines({
            "burn|0.5|3|0",
            "mud|0|0|0.45",
        })));
}

// the player character: counts the hits it takes and when
class Target final : public BaseChar {
public:
    using BaseChar::OnDamage;

    std::vector<float> hits;
    int damage = 0;

    bool OnDamage(BaseObject* attacker, int amount, bool crit, bool grenade) override {
        (void)attacker;
        (void)crit;
        (void)grenade;
        hits.push_back(engine::Time::time());
        damage += amount;
        return true;
    }
};

// a shot that records what it hit
class Shot final : public Projectile {
public:
    std::vector<BaseObject*> hits;
    void Hit(BaseObject* hit) override { hits.push_back(hit); }
};

class BgMapTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        tables.emplace(FixtureTables());
        engine::Random::InitState(38);
        map_test::RegisterStageTemplates();
        std::vector<PoolEntry> pieces;
        for (std::string_view name : MapPoolTemplateNames()) pieces.push_back({"map", name, 0});
        RegisterPoolTemplates(pieces, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        map = BgManager::Inst();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        tables.reset();
        SortingLayerUtil::ResetForTests();
        RuntimeFixture::TearDown();
    }

    static int Spawned() { return ObjectPool::Inst()->SpawnedCount(); }
    // frames until the condition holds (contacts come at the next physics step); false when
    // it does not within a second
    static bool FramesUntil(const std::function<bool()>& condition) {
        for (int n = 0; n < 60 && !condition(); ++n) Frames(1);
        return condition();
    }

    Target* Player(Vector3 at) {
        auto* object = engine::GameObject::Create("player");
        object->SetTag("main");
        object->SetLayer(ProjectLayers::kMainCharLayer);
        object->AddComponent<engine::CircleCollider>()->SetRadius(0.2f);
        auto* player = object->AddComponent<Target>();
        player->SetPos(at);
        return player;
    }

    std::optional<data_test::ScopedTables> tables;
    BgManager* map = nullptr;
};

void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST_F(BgMapTest, AFourByThreeMapLaysItsTilesFromTheLowerLeftInsideItsField) {
    map->LoadMap("MAP_A");
    ExpectRect(map->BgRect, -6.0f, -4.5f, 12.0f, 9.0f);
    ExpectRect(map->BgCamRect, -6.0f, -4.5f, 12.0f, 9.0f);
    ASSERT_EQ(map->BgTiles.size(), 12u);
    const float xs[] = {-4.5f, -1.5f, 1.5f, 4.5f}, ys[] = {-3.0f, 0.0f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            BgTile* tile = map->BgTiles[static_cast<size_t>(i * 4 + j)].get();
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->transform()->parent(), map->transform());
            EXPECT_NEAR(tile->transform()->position().x, xs[j], 1e-5f);
            EXPECT_NEAR(tile->transform()->position().y, ys[i], 1e-5f);
            // a ground sprite of the preset, drawn exactly one tile wide
            ASSERT_NE(tile->Tile->definition(), nullptr);
            EXPECT_EQ(tile->Tile->spriteName().rfind("forest_tile_a", 0), 0u) << tile->Tile->spriteName();
            EXPECT_NEAR(tile->Tile->bounds().size().x, 3.0f, 1e-4f);
        }
    }
    // the slots of the preset: a decal, a standing object and burning ground on every tile
    ASSERT_EQ(map->BgObjs.size(), 12u);
    for (size_t n = 0; n < map->BgTiles.size(); ++n) {
        const BgTile* tile = map->BgTiles[n].get();
        ASSERT_NE(tile->GetItems(eMapPresetType::Ground), nullptr);
        ASSERT_NE(tile->GetItems(eMapPresetType::GroundDot), nullptr);
        EXPECT_EQ(tile->GetItems(eMapPresetType::GroundSlow), nullptr) << "a kind never created gives none";
        const BgItem* object = (*tile->GetItems(eMapPresetType::Object))[0].get();
        EXPECT_EQ(map->BgObjs[n].get(), object) << "in tile order";
        EXPECT_EQ(object->transform()->parent(), tile->transform());
        EXPECT_NEAR(object->transform()->localPosition().x, -0.2f, 1e-5f);
        EXPECT_NEAR(object->transform()->localPosition().y, 0.7f, 1e-5f);
    }
    // the style's look: frame, weather, night and slide
    EXPECT_EQ(WeatherEffects::Inst()->CurWeatherType, eWeatherType::Rain);
    EXPECT_TRUE(DayNightEffects::Inst()->Night);
    EXPECT_TRUE(map->EanbleSlide);
    EXPECT_EQ(BgFrame::Inst()->L->spriteName(), "frame_forest");
    EXPECT_TRUE(BgFrame::Inst()->T->gameObject()->activeSelf());
    EXPECT_FALSE(map->LoadedObject);
}

TEST_F(BgMapTest, ExtrasShiftTheFieldRaiseTheCameraOpenTheTopAndBringTheDecoration) {
    engine::Color vignette;
    BgManagerHooks::InitVignette = [&vignette](const engine::Color& c) { vignette = c; };
    map->LoadMap("MAP_B");
    ExpectRect(map->BgRect, 7.0f, -1.0f, 6.0f, 6.0f);
    ExpectRect(map->BgCamRect, 7.0f, -1.0f, 6.0f, 8.0f);
    ASSERT_EQ(map->BgTiles.size(), 4u);
    EXPECT_NEAR(map->BgTiles[0]->transform()->position().x, 8.5f, 1e-5f);
    EXPECT_NEAR(map->BgTiles[0]->transform()->position().y, 0.5f, 1e-5f);
    ASSERT_TRUE(map->LoadedObject);
    EXPECT_EQ(map->LoadedObject->transform()->parent(), map->transform());
    EXPECT_FALSE(BgFrame::Inst()->T->gameObject()->activeSelf()) << "the map opens its top";
    EXPECT_NEAR(BgFrame::Inst()->transform()->position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(vignette.r, 0x10 / 255.0f, 1e-3f);
    EXPECT_NEAR(vignette.a, 0x40 / 255.0f, 1e-3f);
}

// walls 0.5 wide round a 12 x 9 field with 2 units of room above it
TEST_F(BgMapTest, TheFrameWallsRunRoundTheFieldAndUpIntoTheRoomAboveIt) {
    BgFrame* frame = BgFrame::Inst();
    ASSERT_NE(frame, nullptr);
    frame->Set(engine::Rect(-6.0f, -4.5f, 12.0f, 9.0f), "frame_forest", 0.5f, 2.0f, false);
    struct Wall {
        const char* name;
        engine::CollectionSprite* sprite;
        Vector3 at;
        engine::Vector2 toolkitSize;
    };
    const Wall walls[] = {{"L", frame->L.get(), {-6.0f, 1.0f, 0}, {50, 1100}}, {"R", frame->R.get(), {6.0f, 1.0f, 0}, {50, 1100}},
                          {"T", frame->T.get(), {0, 4.5f, 0}, {50, 1200}},       {"B", frame->B.get(), {0, -4.5f, 0}, {50, 1200}}};
    for (const Wall& wall : walls) {
        SCOPED_TRACE(wall.name);
        EXPECT_EQ(wall.sprite->spriteName(), "frame_forest");
        EXPECT_NEAR(wall.sprite->transform()->position().x, wall.at.x, 1e-5f);
        EXPECT_NEAR(wall.sprite->transform()->position().y, wall.at.y, 1e-5f);
        EXPECT_NEAR(wall.sprite->spriteRenderer()->size().x * 100.0f, wall.toolkitSize.x, 1e-3f);
        EXPECT_NEAR(wall.sprite->spriteRenderer()->size().y * 100.0f, wall.toolkitSize.y, 1e-3f);
    }
    // the top and bottom walls lie along the field
    const Vector3 along = frame->B->transform()->TransformDirection({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(std::fabs(along.x), 1.0f, 1e-5f);
}

TEST_F(BgMapTest, TheNextMapGivesEveryPieceOfThePreviousOneBackToThePool) {
    EXPECT_EQ(Spawned(), 0);
    map->LoadMap("MAP_A");
    const int first = Spawned();
    EXPECT_EQ(first, 12 * 4) << "twelve tiles with three items each";
    std::vector<engine::PoolRef<BgItem>> old = map->BgObjs;
    map->LoadMap("MAP_B");
    EXPECT_EQ(Spawned(), 4 * 4);
    ASSERT_EQ(map->BgObjs.size(), 4u);
    for (const auto& item : old) EXPECT_FALSE(item) << "the first map's objects are gone";
    map->ClearMap();
    EXPECT_EQ(Spawned(), 0);
    EXPECT_TRUE(map->BgTiles.empty());
    EXPECT_TRUE(map->BgObjs.empty());
    Frames(1);
    EXPECT_FALSE(map->LoadedObject) << "the decoration is destroyed";
    // the rectangles stay for the stage flow
    ExpectRect(map->BgRect, 7.0f, -1.0f, 6.0f, 6.0f);
    // the pool reuses its copies for the next map
    map->LoadMap("MAP_A");
    EXPECT_EQ(Spawned(), first);
    EXPECT_EQ(ObjectPool::Inst()->IdleCount("BgTile"), 0);
}

TEST_F(BgMapTest, AnUnknownMapLeavesAnEmptyFieldWithThePreviousSettings) {
    map->LoadMap("MAP_A");
    map->LoadMap("MAP_UNKNOWN");
    EXPECT_EQ(Spawned(), 0);
    EXPECT_TRUE(map->BgTiles.empty());
    ExpectRect(map->BgRect, -6.0f, -4.5f, 12.0f, 9.0f);
    ExpectRect(map->BgCamRect, -6.0f, -4.5f, 12.0f, 9.0f);
    EXPECT_TRUE(map->EanbleSlide);
    EXPECT_EQ(WeatherEffects::Inst()->CurWeatherType, eWeatherType::Rain);
    // a style without its key row changes the field only
    map->LoadMap("MAP_NOKEY");
    ExpectRect(map->BgRect, -1.5f, -1.5f, 3.0f, 3.0f);
    EXPECT_EQ(map->BgTiles.size(), 1u);
    EXPECT_TRUE(map->EanbleSlide);
    EXPECT_TRUE(DayNightEffects::Inst()->Night);
}

// The packer refuses a style without presets; the loader must still not fall over one.
TEST_F(BgMapTest, AStyleWithoutPresetsGivesItsTilesBack) {
    map->LoadMap("MAP_BARE");
    ExpectRect(map->BgRect, -3.0f, -3.0f, 6.0f, 6.0f);
    EXPECT_TRUE(map->BgTiles.empty());
    EXPECT_EQ(Spawned(), 0);
    EXPECT_EQ(BgFrame::Inst()->L->spriteName(), "frame_dunes");
}

TEST_F(BgMapTest, ASlotPlacesItsItemAtItsChanceInTenths) {
    auto* tile = ObjectPool::Spawn<BgTile>(nullptr, false);
    ASSERT_NE(tile, nullptr);
    int grass = 0;
    constexpr int kLoads = 400;
    for (int n = 0; n < kLoads; ++n) {
        tile->Load("slots", false);
        EXPECT_EQ(tile->GetItems(eMapPresetType::Ground) ? tile->GetItems(eMapPresetType::Ground)->size() : 0u,
                  tile->transform()->childCount() - 1u)
            << "loading again leaves only the new load's items";
        if (const BgTile::ItemList* items = tile->GetItems(eMapPresetType::Ground)) {
            for (const auto& item : *items) {
                ASSERT_NE(item->Data, nullptr);
                EXPECT_EQ(item->Data->ItemId(), "forest_grass") << "a chance of 0 never places";
                ++grass;
            }
        }
    }
    EXPECT_GT(grass, kLoads * 4 / 10);
    EXPECT_LT(grass, kLoads * 6 / 10);
    // all places every slot
    tile->Load("slots", true);
    ASSERT_NE(tile->GetItems(eMapPresetType::Ground), nullptr);
    EXPECT_EQ(tile->GetItems(eMapPresetType::Ground)->size(), 2u);
    // an unknown preset leaves the tile bare
    tile->Load("no_such_preset", true);
    EXPECT_TRUE(tile->Items.empty());
    EXPECT_EQ(tile->transform()->childCount(), 1);
}

TEST_F(BgMapTest, ItemsTakeTheirLooksAndCollidersFromTheirRows) {
    auto* tile = ObjectPool::Spawn<BgTile>(nullptr, false);
    tile->SetPos({2.0f, 1.0f, 0.0f});
    auto* decal = static_cast<BgItemGround*>(tile->CreateItem(eMapPresetType::Ground));
    decal->Init(MAP_ITEM_INFO::Get("forest_flower"), {0.5f, 0.5f});
    EXPECT_EQ(decal->SG->sortingLayerID(), SortingLayerUtil::BG_ID());
    EXPECT_EQ(decal->SG->sortingOrder(), 10);
    EXPECT_EQ(decal->Sprite->spriteName(), "forest_flower");

    auto* tree = static_cast<BgItemObject*>(tile->CreateItem(eMapPresetType::Object));
    tree->Init(MAP_ITEM_INFO::Get("forest_tree"), {-0.2f, 0.7f});
    EXPECT_EQ(tree->SG->sortingLayerID(), SortingLayerUtil::OBJECT_ID());
    EXPECT_EQ(tree->SG->sortingOrder(), GameUtil::CalSortingOrder({1.8f, 1.7f, 0.0f}));
    EXPECT_TRUE(tree->TargetAble());
    EXPECT_FLOAT_EQ(tree->Height(), 1.2f);
    EXPECT_FLOAT_EQ(tree->LocalTop.y, 1.2f);
    auto* capsule = tree->gameObject()->GetComponent<engine::CapsuleCollider>();
    EXPECT_TRUE(capsule->enabled());
    EXPECT_FLOAT_EQ(capsule->radius(), 0.35f);
    EXPECT_FLOAT_EQ(capsule->height(), 0.9f);
    EXPECT_EQ(capsule->direction(), 0);
    auto* outline = tree->Sprite->gameObject()->GetComponent<engine::PolygonCollider>();
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->points().size(), 3u);
    // map objects stand for the whole stage
    EXPECT_FALSE(tree->OnDamage(nullptr, 50, false, false));

    // the same copy reused for an item without collider sizes or outline
    tree->Remove();
    auto* rock = static_cast<BgItemObject*>(tile->CreateItem(eMapPresetType::Object));
    ASSERT_EQ(rock, tree);
    rock->Init(MAP_ITEM_INFO::Get("forest_rock"), {0.0f, 0.0f});
    EXPECT_FALSE(capsule->enabled());
    EXPECT_FALSE(outline->enabled());
    EXPECT_FALSE(rock->TargetAble());

    auto* burn = static_cast<BgItemGroundDot*>(tile->CreateItem(eMapPresetType::GroundDot));
    burn->Init(MAP_ITEM_INFO::Get("burn"), {0.0f, 0.0f});
    auto* box = burn->gameObject()->GetComponent<engine::BoxCollider>();
    EXPECT_FLOAT_EQ(box->size().x, 1.2f);
    EXPECT_FLOAT_EQ(box->offset().y, 0.1f);
    ASSERT_NE(burn->SubData, nullptr);
    EXPECT_EQ(burn->SubData->Damage(), 3);
}

// Called every frame the object stays near half alpha; a frame after the calls stop it
// fades back to opaque.
TEST_F(BgMapTest, AlphaModeHoldsHalfAlphaWhileCalledAndFadesBackAfter) {
    auto* tile = ObjectPool::Spawn<BgTile>(nullptr, false);
    auto* tree = static_cast<BgItemObject*>(tile->CreateItem(eMapPresetType::Object));
    tree->Init(MAP_ITEM_INFO::Get("forest_tree"), {0.0f, 0.0f});
    for (int n = 0; n < 60; ++n) {
        tree->StartAlphaMode();
        Frames(1);
    }
    EXPECT_NEAR(tree->Sprite->color().a, 0.5f, 0.05f);
    Frames(30);
    EXPECT_FALSE(tree->IsAlphaMode);
    EXPECT_FLOAT_EQ(tree->Sprite->color().a, 1.0f);
}

// Burning ground: Tick 0.5, Damage 3. A hit at entry, then every half second inside, none
// once outside; coming back hits at once.
TEST_F(BgMapTest, BurningGroundHitsAtEntryThenEveryTickWhileInside) {
    auto* tile = ObjectPool::Spawn<BgTile>(nullptr, false);
    auto* burn = static_cast<BgItemGroundDot*>(tile->CreateItem(eMapPresetType::GroundDot));
    burn->Init(MAP_ITEM_INFO::Get("burn"), {0.0f, 0.0f});
    Target* player = Player({5.0f, 0.0f, 0.0f});
    Frames(2);
    ASSERT_TRUE(player->hits.empty());

    player->SetPos({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(FramesUntil([player] { return !player->hits.empty(); }));
    const float entered = player->hits[0];
    while (engine::Time::time() < entered + 1.2f) Frames(1);
    ASSERT_EQ(player->hits.size(), 3u);
    EXPECT_NEAR(player->hits[1] - entered, 0.5f, 0.02f);
    EXPECT_NEAR(player->hits[2] - entered, 1.0f, 0.02f);
    EXPECT_EQ(player->damage, 9);

    player->SetPos({5.0f, 0.0f, 0.0f});
    Frames(60);
    EXPECT_EQ(player->hits.size(), 3u) << "no damage after leaving";
    EXPECT_TRUE(burn->EnterDatas.empty());
    player->SetPos({0.2f, 0.0f, 0.0f});
    EXPECT_TRUE(FramesUntil([player] { return player->hits.size() == 4u; })) << "a new entry hits at once";
    EXPECT_EQ(player->hits.size(), 4u);
}

// A burning item given back while the player stands in it, then reused far away, does not
// go on hurting the player.
TEST_F(BgMapTest, BurningGroundGivenBackForgetsWhoStoodInIt) {
    auto* tile = ObjectPool::Spawn<BgTile>(nullptr, false);
    auto* burn = static_cast<BgItemGroundDot*>(tile->CreateItem(eMapPresetType::GroundDot));
    burn->Init(MAP_ITEM_INFO::Get("burn"), {0.0f, 0.0f});
    Target* player = Player({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(FramesUntil([player] { return !player->hits.empty(); }));
    tile->Remove();
    EXPECT_TRUE(burn->EnterDatas.empty());
    auto* far = ObjectPool::Spawn<BgTile>(nullptr, false);
    far->SetPos({30.0f, 0.0f, 0.0f});
    auto* reused = static_cast<BgItemGroundDot*>(far->CreateItem(eMapPresetType::GroundDot));
    ASSERT_EQ(reused, burn);
    reused->Init(MAP_ITEM_INFO::Get("burn"), {0.0f, 0.0f});
    Frames(90);
    EXPECT_EQ(player->hits.size(), 1u);
}

// An invincible player takes no damage and hears nothing, and its ticks go on: the next
// due hit after the invincibility comes on the tick's beat.
TEST_F(BgMapTest, AnInvinciblePlayerLosesItsTicksButNotTheirBeat) {
    auto* tile = ObjectPool::Spawn<BgTile>(nullptr, false);
    auto* burn = static_cast<BgItemGroundDot*>(tile->CreateItem(eMapPresetType::GroundDot));
    burn->Init(MAP_ITEM_INFO::Get("burn"), {0.0f, 0.0f});
    Target* player = Player({0.0f, 0.0f, 0.0f});
    player->InvincibleTime = 0.8f;
    ASSERT_TRUE(FramesUntil([burn] { return !burn->EnterDatas.empty(); }));
    const float entered = engine::Time::time();
    while (engine::Time::time() < 1.7f) Frames(1);
    ASSERT_EQ(player->hits.size(), 2u) << "the ticks at entry and half a second later are lost";
    EXPECT_NEAR(player->hits[0], entered + 1.0f, 0.02f);
    EXPECT_NEAR(player->hits[1], entered + 1.5f, 0.02f);
}

// Slowing ground: entering slows, leaving gives the speed back, also from inside another
// slowing area (the rule of the areas: the last one left wins).
TEST_F(BgMapTest, SlowingGroundSlowsWhileInsideAndLeavingEitherOfTwoAreasEndsIt) {
    auto* tile = ObjectPool::Spawn<BgTile>(nullptr, false);
    auto* mud = static_cast<BgItemGroundSlow*>(tile->CreateItem(eMapPresetType::GroundSlow));
    mud->Init(MAP_ITEM_INFO::Get("mud"), {0.0f, 0.0f});
    auto* more = static_cast<BgItemGroundSlow*>(tile->CreateItem(eMapPresetType::GroundSlow));
    more->Init(MAP_ITEM_INFO::Get("mud"), {1.0f, 0.0f});
    Target* player = Player({-5.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(player->SlowRate, 0.0f);
    player->SetPos({-0.3f, 0.0f, 0.0f});
    ASSERT_TRUE(FramesUntil([player] { return player->SlowRate > 0.0f; }));
    EXPECT_FLOAT_EQ(player->SlowRate, 0.45f);
    player->SetPos({0.5f, 0.0f, 0.0f});  // in both
    Frames(3);
    EXPECT_FLOAT_EQ(player->SlowRate, 0.45f);
    player->SetPos({1.2f, 0.0f, 0.0f});  // out of the first, still in the second
    ASSERT_TRUE(FramesUntil([player] { return player->SlowRate == 0.0f; }));
    player->SetPos({5.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_FLOAT_EQ(player->SlowRate, 0.0f);
}

// The stage change while the player stands in a slowing area: the next map starts with the
// player at full speed, and the reused area remembers nobody.
TEST_F(BgMapTest, TheNextStageGivesAPlayerStandingInMudItsSpeedBack) {
    auto* tile = ObjectPool::Spawn<BgTile>(map->transform(), false);
    map->BgTiles.push_back(tile);
    auto* mud = static_cast<BgItemGroundSlow*>(tile->CreateItem(eMapPresetType::GroundSlow));
    mud->Init(MAP_ITEM_INFO::Get("mud"), {0.0f, 0.0f});
    Target* player = Player({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(FramesUntil([player] { return player->SlowRate > 0.0f; }));
    map->LoadMap("MAP_B");
    EXPECT_FLOAT_EQ(player->SlowRate, 0.0f);
    EXPECT_EQ(ObjectPool::Inst()->IdleCount("BgItemGroundSlow"), 1);
    auto* far = ObjectPool::Spawn<BgTile>(nullptr, false);
    far->SetPos({40.0f, 0.0f, 0.0f});
    auto* reused = static_cast<BgItemGroundSlow*>(far->CreateItem(eMapPresetType::GroundSlow));
    ASSERT_EQ(reused, mud);
    reused->Init(MAP_ITEM_INFO::Get("mud"), {0.0f, 0.0f});
    Frames(3);
    player->SetSlowRate(0.2f);  // slowed by something else meanwhile
    reused->Remove();
    EXPECT_FLOAT_EQ(player->SlowRate, 0.2f) << "an area the player never stood in leaves it alone";
}

// A map on the ground collection already loaded keeps it; one on another collection frees
// every ground collection first.
TEST_F(BgMapTest, AMapOnANewGroundCollectionFreesThePreviousMapsGround) {
    SpriteCollectionManager* cache = SpriteCollectionManager::Inst();
    ASSERT_NE(cache, nullptr);
    map->LoadMap("MAP_A");
    ASSERT_TRUE(cache->Contains("SC_Ground_Forest"));
    std::shared_ptr<engine::SpriteCollectionData> forest = cache->Get("SC_Ground_Forest")->scData;
    map->LoadMap("MAP_B");
    ASSERT_TRUE(cache->Contains("SC_Ground_Forest"));
    EXPECT_EQ(cache->Get("SC_Ground_Forest")->scData, forest) << "the same collection, kept";
    const std::weak_ptr<engine::SpriteCollectionData> held = forest;
    forest.reset();
    map->LoadMap("MAP_DUNES");
    EXPECT_FALSE(cache->Contains("SC_Ground_Forest"));
    EXPECT_TRUE(cache->Contains("SC_Ground_Dunes"));
    EXPECT_EQ(map->BgTiles[0]->Tile->spriteName(), "dunes_tile_a1");
    // nothing keeps the forest's pictures: neither the tiles and items idle in the pool nor
    // the decoration (gone at the end of the frame)
    Frames(1);
    EXPECT_TRUE(held.expired());
}

// An object given hit points takes damage, tints red, and at 0 leaves the field; without
// hit points (as the map leaves every object) it refuses the hit.
TEST_F(BgMapTest, AnObjectWithHitPointsBreaksAtZero) {
    map->LoadMap("MAP_B");
    const int pieces = Spawned();
    ASSERT_FALSE(map->BgObjs.empty());
    auto* tree = static_cast<BgItemObject*>(map->BgObjs[0].get());
    const engine::PoolRef<BgItem> kept = tree;
    auto* shot = engine::GameObject::Create("shot")->AddComponent<Shot>();
    EXPECT_EQ(tree->HP, -1);
    EXPECT_FALSE(tree->OnDamage(nullptr, 5, false, false));
    tree->OnDamage(shot, 5, false);
    EXPECT_TRUE(shot->hits.empty()) << "a shot passes an object it cannot damage";
    tree->HP = tree->MaxHP = 10;
    tree->OnDamage(shot, 4, false);
    EXPECT_EQ(tree->HP, 6);
    ASSERT_EQ(shot->hits.size(), 1u);
    EXPECT_EQ(shot->hits[0], tree);
    EXPECT_EQ(tree->Sprite->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(tree->OnDamage(nullptr, 9, true, false));
    EXPECT_EQ(tree->HP, 0);
    EXPECT_FALSE(kept) << "a broken object without a rig leaves at once";
    EXPECT_FALSE(tree->OnDamage(nullptr, 1, false, false));
    // (the damage numbers come from the pool too, when their template is registered)
    const int out = Spawned();
    map->ClearMap();
    EXPECT_EQ(Spawned(), out - (pieces - 1)) << "clearing gives back the rest and skips the object already gone";
}

}  // namespace

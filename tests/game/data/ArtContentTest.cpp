// The shipped art covers what the shipped tables name: every sprite-table row's sprite in
// its atlas and every projectile's sprite in the projectile collection, at both scales.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ExtensionCells.h"
#include "data/EnumsChar.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "engine/sprites/SpriteSheet.h"
#include "DataTestSupport.h"
#include "../world/MapStageSupport.h"
#include "core/Pool_World.h"
#include "world/BgManager.h"
#include "world/BgTile.h"
#include "world/PoolTemplates.h"
#include "support/RuntimeFixture.h"
#include "world/DecorationTemplates.h"
#include "world/EffectAnimation.h"
#include "world/EffectTemplates.h"
#include "world/GameUtil.h"

namespace {

// The rows of a shipped table, cells split at '|', with their line numbers.
struct Row {
    std::vector<std::string> cells;
    int line;
    std::string cell(size_t index) const { return index < cells.size() ? cells[index] : std::string(); }
};

std::vector<std::string> Split(const std::string& text, char separator) { return Extension::ToStringArray(text, separator); }

std::vector<Row> Rows(const std::string& table) {
    std::ifstream in(std::string(ONAIR_SOURCE_DIR) + "/content/tables/" + table);
    std::vector<Row> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        rows.push_back({Split(line, '|'), number});
    }
    return rows;
}

struct Use {
    std::string sprite, set;
    int line;
};

// The sprites column `spriteColumn` names (a cell may list several, joined by '&'), in
// `set` or in the set the row's column `setColumn` names; rows whose `skipColumn` holds
// `skipValue` name none.
std::vector<Use> Uses(const std::string& table, size_t spriteColumn, int setColumn, const std::string& set,
                      int skipColumn = -1, const std::string& skipValue = {}) {
    std::vector<Use> uses;
    for (const Row& row : Rows(table)) {
        if (skipColumn >= 0 && row.cell(static_cast<size_t>(skipColumn)) == skipValue) continue;
        for (const std::string& name : Split(row.cell(spriteColumn), '&')) {
            if (name.empty() || name == "none") continue;
            uses.push_back({name, setColumn >= 0 ? row.cell(static_cast<size_t>(setColumn)) : set, row.line});
        }
    }
    return uses;
}

class ArtContent : public testing_support::RuntimeFixture {};

TEST_F(ArtContent, EverySpriteATableNamesExistsInItsSetAtBothScales) {
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    std::vector<std::pair<std::string, Use>> uses;
    const auto add = [&uses](const std::string& table, const std::vector<Use>& found) {
        for (const Use& u : found) uses.push_back({table, u});
    };
    add("SpriteInfo.txt", Uses("SpriteInfo.txt", 0, 1, ""));
    add("ProjectileInfo.txt", Uses("ProjectileInfo.txt", 2, -1, "Projectile"));
    add("AbilityInfo.txt", Uses("AbilityInfo.txt", 2, -1, "UIIcon"));
    add("ShellInfo.txt", Uses("ShellInfo.txt", 2, -1, "Game"));
    add("MapPresetInfo.txt", Uses("MapPresetInfo.txt", 3, 2, ""));
    add("MapItemInfo.txt", Uses("MapItemInfo.txt", 0, 4, "", 3, "Anim"));
    add("MapKeyInfo.txt", Uses("MapKeyInfo.txt", 1, -1, "SC_Map_Frame"));
    // a dropped box of these kinds shows the item's resource sprite of the world collection
    for (const Row& row : Rows("ItemInfo.txt")) {
        const std::string kind = row.cell(3);
        if (kind == "Ammo" || kind == "Food" || kind == "Goods" || kind == "Grenade" || kind == "SubWeapon" ||
            (kind == "SpecialUse" && row.cell(4) == "SPUseXTos")) {
            uses.push_back({"ItemInfo.txt", {row.cell(7), "Game", row.line}});
        }
    }
    uses.push_back({"other special-use boxes", {"radio", "Game", 0}});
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

// The map loader frees the cached collections whose name holds "Ground" when the next map
// needs one not loaded yet: every collection of tiles and items must be one of them, or a
// run keeps every map it passed through in memory.
TEST_F(ArtContent, EveryMapCollectionIsFreedWithItsMap) {
    for (const auto& [table, column] : {std::pair<std::string, size_t>{"MapPresetInfo.txt", 2}, {"MapItemInfo.txt", 4}}) {
        for (const Row& row : Rows(table)) {
            EXPECT_NE(row.cell(column).find("Ground"), std::string::npos) << table << ":" << row.line << ": " << row.cell(column);
        }
    }
}

// Templates name sprites in code: every frame an effect template plays is in its collection.
TEST_F(ArtContent, EveryFrameAnEffectTemplatePlaysExistsInItsCollection) {
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    RegisterEffectTemplates();
    int frames = 0;
    for (std::string_view name : EffectTemplateNames()) {
        auto* original = engine::Resources::Load<engine::Template>(name);
        ASSERT_NE(original, nullptr) << name;
        engine::GameObject* copy = engine::Instantiate(original);
        std::vector<EffectAnimation*> animations;
        copy->GetComponentsInChildren(animations, true);
        for (const EffectAnimation* animation : animations) {
            if (animation->Clip.frames.empty()) continue;  // particles only
            const auto collection = engine::SpriteCollections::Load(animation->Collection);
            ASSERT_NE(collection, nullptr) << name << ": collection " << animation->Collection;
            for (const std::string& frame : animation->Clip.frames) {
                ++frames;
                EXPECT_NE(collection->FindDefinition(frame), nullptr) << name << ": " << animation->Collection << "/" << frame;
            }
        }
    }
    EXPECT_GT(frames, 0);
}

// A map's extras name its decoration template: each one exists and lays its style's
// scenery along the whole top edge of the first map that names it.
TEST_F(ArtContent, EveryDecorationAMapNamesIsATemplateAlongTheTopOfItsField) {
    engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
    data_test::ShippedTables tables;
    RegisterDecorationTemplates();
    std::set<std::string> seen;
    for (const Row& extra : Rows("MapSubInfo.txt")) {
        const std::string prefab = extra.cell(3);
        if (prefab.empty() || !seen.insert(prefab).second) continue;
        SCOPED_TRACE(prefab);
        const Row* map = nullptr;
        const std::vector<Row> maps = Rows("MapInfo.txt");
        for (const Row& row : maps) {
            if (row.cell(1) == extra.cell(0)) map = &row;
        }
        ASSERT_NE(map, nullptr);
        auto* original = engine::Resources::Load<engine::Template>("Objects/" + prefab);
        ASSERT_NE(original, nullptr) << "MapSubInfo.txt:" << extra.line << " names no template";
        engine::GameObject* copy = engine::Instantiate(original);
        std::vector<engine::CollectionSprite*> sprites;
        copy->GetComponentsInChildren(sprites, true);
        ASSERT_EQ(sprites.size(), 1u);
        ASSERT_NE(sprites[0]->definition(), nullptr);
        const float width = std::stof(map->cell(3)) * 3.0f, top = std::stof(map->cell(4)) * 1.5f;
        const engine::Bounds local = sprites[0]->spriteRenderer()->localBounds();
        const engine::Vector3 at = sprites[0]->transform()->position(), lo = at + local.min(), hi = at + local.max();
        EXPECT_NEAR(lo.y, top, 0.01f) << "the strip stands on the field's top edge";
        EXPECT_GE(hi.y - lo.y, std::stof(extra.cell(4))) << "and covers the camera's room above it";
        EXPECT_LE(lo.x, -width * 0.5f);
        EXPECT_GE(hi.x, width * 0.5f);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(ArtContent, EveryOptionIconIsFoundThroughTheSpriteTable) {
    std::map<std::string, std::string> atlasOf;
    for (const Row& row : Rows("SpriteInfo.txt")) atlasOf[row.cell(0)] = row.cell(1);
    std::set<std::string> options;
    for (const Row& row : Rows("AbilityInfo.txt")) {
        options.insert(row.cell(0));
        const auto found = atlasOf.find(row.cell(2));
        ASSERT_NE(found, atlasOf.end()) << "AbilityInfo.txt:" << row.line << ": " << row.cell(2) << " has no sprite row";
        EXPECT_EQ(found->second, "UIIcon") << row.cell(2);
    }
    for (const auto& entry : EnumEntries<eOptionType>()) {
        if (entry.value != eOptionType::None) EXPECT_TRUE(options.contains(std::string(entry.name))) << entry.name << " has no icon row";
    }
}

}  // namespace

namespace {

// Off-screen frames of shipped sprites, kept under build/ for a person to look at.
class ArtScene : public ArtContent {
protected:
    static constexpr int kWidth = 960, kHeight = 540;

    void SetUp() override {
        ArtContent::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(kWidth, kHeight, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
    }

    // A camera whose view is `height` units tall with its top-left corner at `topLeft`.
    void Look(engine::Vector2 topLeft, float height) {
        unitPixels_ = kHeight / height;
        centre_ = {topLeft.x + kWidth / unitPixels_ * 0.5f, topLeft.y - height * 0.5f};
        auto* eye = engine::GameObject::Create("camera");
        eye->transform()->SetPosition({centre_.x, centre_.y, -10.0f});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(height * 0.5f);
        camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }

    engine::CollectionSprite* Place(const std::string& set, const std::string& sprite, engine::Vector2 at, int order) {
        auto* object = engine::GameObject::Create(sprite);
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* shown = object->AddComponent<engine::CollectionSprite>();
        EXPECT_TRUE(shown->SetSprite(engine::SpriteCollections::Load(set), sprite)) << set << "/" << sprite;
        shown->spriteRenderer()->SetSortingOrder(order);
        return shown;
    }

    // Draws one frame and keeps it as build/<file>.
    void Shoot(const std::string& file) {
        engine::Headless::StepFrames(1);
        ASSERT_TRUE(engine::Graphics::ReadScreen(frame_));
        ASSERT_EQ(frame_.width(), kWidth);
        const auto png = frame_.EncodeToPNG();
        std::ofstream(std::string(ONAIR_RESOURCES_DIR) + "/../" + file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    engine::Color32 At(engine::Vector2 world) const {
        const int px = static_cast<int>(kWidth * 0.5f + (world.x - centre_.x) * unitPixels_);
        const int py = static_cast<int>(kHeight * 0.5f - (world.y - centre_.y) * unitPixels_);
        return frame_.rowsTopDown()[static_cast<std::size_t>(py) * kWidth + static_cast<std::size_t>(px)];
    }

    engine::Texture2D frame_{1, 1};
    float unitPixels_ = 1.0f;
    engine::Vector2 centre_;
};

// The top-left corner of the first map of every style, built by the game's map loader, as
// the stage camera shows it by day and dry: the decoration above the field, ground tiles of the
// style's presets, its decals, standing objects and border walls (no top wall where the map
// opens its top), with a fight's shots, a hit, a coin and dropped boxes over it. The ground
// colour covers much of the view, the left wall is drawn and the decoration fills the room
// above the field.
TEST_F(ArtScene, AStageFrameOfEveryMapStyleShowsItsGroundFrameDecorationAndItems) {
    struct Style {
        std::string key, file;
        engine::Color32 ground;
    };
    const Style styles[] = {
        {"STYLE_FOREST", "art-stage-frame.png", {0x6c, 0xc3, 0x5a, 255}}, {"STYLE_HOLLOW", "art-stage-hollow.png", {0x4a, 0x3f, 0x72, 255}},
        {"STYLE_DUNES", "art-stage-dunes.png", {0xf1, 0xcf, 0x86, 255}},  {"STYLE_CAMP", "art-stage-camp.png", {0x9d, 0x7c, 0x54, 255}},
        {"STYLE_FROST", "art-stage-frost.png", {0xe8, 0xf0, 0xf9, 255}},  {"STYLE_SCRAP", "art-stage-scrap.png", {0x85, 0x7d, 0x72, 255}},
        {"STYLE_GRAVE", "art-stage-grave.png", {0x4d, 0x6a, 0x55, 255}},  {"STYLE_CRATER", "art-stage-crater.png", {0x4c, 0x3c, 0x3c, 255}},
    };
    const std::vector<Row> maps = Rows("MapInfo.txt"), items = Rows("MapItemInfo.txt"), presets = Rows("MapPresetInfo.txt");
    std::optional<data_test::ShippedTables> tables;
    for (const Style& style : styles) {
        SCOPED_TRACE(style.key);
        tables.reset();
        engine::Runtime::ResetForTests();
        SetUp();
        tables.emplace();
        map_test::RegisterStageTemplates();
        RegisterPoolTemplates();
        ASSERT_NE(Pool_World::Inst(), nullptr);
        const Row* map = nullptr;
        for (const Row& row : maps) {
            if (!map && row.cell(2) == style.key) map = &row;
        }
        ASSERT_NE(map, nullptr);
        BgManager* loader = BgManager::Inst();
        ASSERT_NE(loader, nullptr);
        loader->LoadMap(map->cell(1));
        ASSERT_FALSE(loader->BgTiles.empty());
        // the art by day, dry
        DayNightEffects::Inst()->Set(false);
        WeatherEffects::Inst()->Set(eWeatherType::None, false);

        // the view is the top-left corner of the camera's room, which reaches AddMaxY above
        // the field
        const engine::Rect field = loader->BgRect, room = loader->BgCamRect;
        const float xMin = field.xMin(), yMax = field.yMax();
        Look({room.xMin(), room.yMax()}, 10.8f);
        // a moment of the fight, over the standing objects
        const auto fight = [this](const char* set, const char* sprite, engine::Vector2 at, int order) {
            Place(set, sprite, at, order)->SetSorting("ObjectOver", order);
        };
        const engine::Vector2 from{xMin + 3.0f, yMax - 5.5f};
        fight("Game", "shadow", {from.x + 0.2f, from.y - 0.35f}, 1500);
        fight("Projectile", "muzzle_flash_2", {from.x + 0.5f, from.y}, 1501);
        fight("Projectile", "bullet_medium", {from.x + 1.4f, from.y}, 1501);
        fight("Projectile", "bullet_medium", {from.x + 2.4f, from.y + 0.05f}, 1501);
        fight("Projectile", "bullet_enemy_large", {from.x + 5.2f, from.y + 0.8f}, 1501);
        fight("Effect", "hit_bullet_2", {from.x + 4.2f, from.y + 0.1f}, 1502);
        fight("Effect", "explosion_3", {from.x + 7.5f, from.y + 1.5f}, 1502);
        fight("Game", "gold", {from.x + 1.0f, from.y - 1.4f}, 1400);
        fight("Game", "food_01", {from.x + 2.0f, from.y - 1.6f}, 1400);
        fight("Game", "ammo_box", {from.x + 3.2f, from.y - 1.3f}, 1400);
        fight("Game", "radio", {from.x + 6.2f, from.y - 2.3f}, 1400);
        // the style's animated ground by the fight, each a rig wearing the item's skin
        std::string collection;
        for (const Row& preset : presets) {
            if (collection.empty() && preset.cell(1) == style.key) collection = preset.cell(2);
        }
        float animX = from.x + 1.5f;
        for (const Row& item : items) {
            if (item.cell(3) != "Anim" || item.cell(4) != collection) continue;
            engine::SkeletonAnimation* anim = GameUtil::LoadAnim(item.cell(5) + "_SkeletonData", item.cell(4), nullptr,
                                                                 {animX += 2.2f, from.y - 3.2f, 0.0f}, 2.0f, {});
            ASSERT_NE(anim, nullptr) << item.cell(0);
            EXPECT_TRUE(anim->skeleton().SetSkin(item.cell(0))) << item.cell(0);
            EXPECT_NE(anim->state().SetAnimation(0, "idle", true), nullptr) << item.cell(0);
            auto* drawn = anim->gameObject()->GetComponent<engine::MeshRenderer>();
            drawn->SetSortingLayerName("BG");
            drawn->SetSortingOrder(10 + std::stoi(item.cell(8)));
        }
        engine::Headless::StepFrames(20);  // the animated ground items move on from their first pose
        Shoot(style.file);

        const auto drawn = [](engine::Color32 c) { return !(c.r == 0 && c.g == 0 && c.b == 0); };
        EXPECT_TRUE(drawn(At({xMin + 0.1f, yMax - 7.0f}))) << "the left wall is drawn";
        EXPECT_TRUE(drawn(At({xMin + 6.0f, room.yMax() - 0.05f}))) << "the decoration fills the room above the field";
        int ground = 0;
        for (const engine::Color32& pixel : frame_.rowsTopDown()) {
            ground += pixel.r == style.ground.r && pixel.g == style.ground.g && pixel.b == style.ground.b;
        }
        EXPECT_GT(ground, kWidth * kHeight / 4) << "the field's tiles cover the view";
    }
}

// The lobby's backdrop: the sky, the sun and clouds, far mountains, near hills and the
// ground the roster stands on, with the broadcast camp's set pieces.
TEST_F(ArtScene, TheLobbyBackdropDrawsSkyCloudsHillsAndGround) {
    const float height = 10.0f, width = kWidth * height / kHeight;
    Look({-width * 0.5f, height * 0.5f}, height);
    // a strip repeats sideways at its own (trimmed) height, its bottom edge at `bottom`
    const auto strip = [this, width](const char* sprite, float bottom, int order) {
        engine::CollectionSprite* shown = Place("Lobby", sprite, {0.0f, 0.0f}, order);
        const float height = shown->bounds().size().y;
        shown->transform()->SetPosition({0.0f, bottom + height * 0.5f, 0.0f});
        shown->SetTiled({width, height});
    };
    strip("sky", -1.2f, 0);
    Place("Lobby", "sun", {5.6f, 3.4f}, 1);
    Place("Lobby", "cloud_01", {-6.0f, 3.5f}, 2);
    Place("Lobby", "cloud_02", {-1.0f, 2.7f}, 2);
    Place("Lobby", "cloud_03", {3.2f, 3.9f}, 2);
    strip("hills_far", -1.0f, 3);
    strip("hills_near", -2.0f, 4);
    strip("ground", -5.2f, 5);
    Place("Lobby", "tower", {-6.6f, -1.8f}, 6);
    Place("Lobby", "van", {-3.8f, -2.1f}, 7);
    Place("Lobby", "tent", {4.6f, -1.9f}, 6);
    Place("Lobby", "flag", {2.4f, -2.2f}, 7);
    Place("Lobby", "lamp", {0.6f, -2.3f}, 7);
    Place("Lobby", "crates", {6.8f, -2.6f}, 8);
    Place("Game", "shadow", {-0.8f, -3.3f}, 9);
    Place("Game", "shadow", {1.2f, -3.5f}, 9);
    Shoot("art-lobby.png");

    const engine::Color32 sky = At({-4.0f, 4.6f}), ground = At({-7.0f, -4.4f}), sign = At({-4.75f, -1.1f});
    EXPECT_GT(sky.b, 200);
    EXPECT_LT(sky.r, 140) << "a blue sky at the top";
    EXPECT_GT(ground.g, 150);
    EXPECT_LT(ground.b, 120) << "green ground at the bottom";
    EXPECT_GT(sign.r, 200);
    EXPECT_LT(sign.g, 120) << "the van's red on-air sign";
}

}  // namespace

/*
 * Registers one template for each row of a fixed table; its callback builds a child object with a
 * tiled picture strip. The row's name serves as the resource name, as the key for finding the
 * field in the map tables and as the entry in the public name list, so the three must stay the
 * same text.
 */
#include "world/DecorationTemplates.h"

#include <string>
#include <vector>

#include "core/SpriteCollectionExtension.h"
#include "data/MAP_INFO.h"
#include "data/MAP_SUB_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"

namespace {

struct Decoration {
    std::string_view name, collection, sprite;
};

constexpr Decoration kDecorations[] = {
    {"Deco_Forest", "SC_Ground_Forest", "deco_forest"}, {"Deco_Hollow", "SC_Ground_Hollow", "deco_hollow"},
    {"Deco_Dunes", "SC_Ground_Dunes", "deco_dunes"},    {"Deco_Camp", "SC_Ground_Camp", "deco_camp"},
    {"Deco_Frost", "SC_Ground_Frost", "deco_frost"},    {"Deco_Scrap", "SC_Ground_Scrap", "deco_scrap"},
    {"Deco_Grave", "SC_Ground_Grave", "deco_grave"},    {"Deco_Crater", "SC_Ground_Crater", "deco_crater"},
};

constexpr float kTile = 3.0f;
// the strip runs on past both side walls, so a wall never ends against the background
constexpr float kSideRoom = 1.0f;

// The defaults are 12 x 8 tiles of 3 units around the origin: 36 wide, so the left edge is at -18
// and the top at 12.
struct Field {
    float xMin = -18.0f, yMax = 12.0f, width = 36.0f;
};

// An extra whose map row is missing is passed over and the search goes on. A map of 10 x 6 tiles
// centred on the origin gives a width of 30, xMin -15 and yMax 9.
Field FieldOf(std::string_view prefab) {
    const MapSubInfoTable* extras = MAP_SUB_INFO::Table();
    if (!extras) return {};
    for (const MapSubInfo& extra : extras->DataList()) {
        if (extra.Prefab() != prefab) continue;
        const MapInfo* map = MAP_INFO::Get(extra.MapId());
        if (!map) continue;
        const float width = static_cast<float>(map->W()) * kTile, height = static_cast<float>(map->H()) * kTile;
        return {extra.Center.x - width * 0.5f, extra.Center.y + height * 0.5f, width};
    }
    return {};
}

void Build(engine::GameObject& root, const Decoration& decoration) {
    auto* strip = engine::GameObject::Create("Backdrop");
    strip->transform()->SetParent(root.transform(), false);
    auto* sprite = strip->AddComponent<engine::CollectionSprite>();
    if (!SpriteCollectionExtension::SetSprite(sprite, std::string(decoration.collection), std::string(decoration.sprite))) return;
    const Field field = FieldOf(decoration.name);
    // Read before the tiling, so the strip keeps the picture's own height and repeats sideways.
    const float height = sprite->bounds().size().y;
    sprite->SetTiled({field.width + 2.0f * kSideRoom, height});
    sprite->SetSorting("BG", -1000);
    // Half the height is added so that a picture centred on its object rests its lower edge on the
    // field's top: 2 units high over the default field, it sits at (0, 13).
    strip->transform()->SetLocalPosition({field.xMin + field.width * 0.5f, field.yMax + height * 0.5f, 0.0f});
}

}  // namespace

std::span<const std::string_view> DecorationTemplateNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Decoration& decoration : kDecorations) all.push_back(decoration.name);
        return all;
    }();
    return names;
}

void RegisterDecorationTemplates() {
    for (const Decoration& decoration : kDecorations) {
        // The callback holds a reference to its row, which stays valid because the table lives as
        // long as the program.
        engine::Resources::RegisterTemplate("Objects/" + std::string(decoration.name),
                                            [&decoration](engine::GameObject& root) { Build(root, decoration); });
    }
}

/*
 * Turns a map id into a playfield. LoadMap empties the old field, reads the map's rows, computes
 * its rectangle, passes the style's settings to the frame, weather, day and night and vignette,
 * and then fills the grid with pooled tiles of randomly drawn presets. The tiles and their
 * standing objects are recorded on the way, and ClearMap relies on that record to give everything
 * back.
 */
#include "world/BgManager.h"

#include "core/SpriteCollectionManager.h"
#include "core/UtilRandom.h"
#include "core/UtilResources.h"
#include "data/MAP_INFO.h"
#include "data/MAP_KEY_INFO.h"
#include "data/MAP_PRESET_INFO.h"
#include "data/MAP_SUB_INFO.h"
#include "engine/base/Log.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "world/BgFrame.h"
#include "world/BgItem.h"
#include "world/BgTile.h"
#include "world/DayNightEffects.h"
#include "world/ObjectPool.h"
#include "world/WeatherEffects.h"

namespace {

// The hook is static and outlives any one manager, so a reset has to drop it, or a function
// installed earlier could still be called.
const engine::RegisteredReset resetHooks([] { BgManagerHooks::InitVignette = nullptr; });

}  // namespace

void BgManager::LoadMap(const std::string& mapID) {
    // Comes before the lookup, so an unknown id leaves an empty field rather than the previous
    // map's tiles.
    ClearMap();
    const MapInfo* map = MAP_INFO::Get(mapID);
    if (!map) {
        engine::Log::Once(engine::LogLevel::Warning, "map-unknown:" + mapID, "no map row for map id '" + mapID + "'");
        return;
    }
    const std::string style = map->MapPresetKey();
    const std::vector<const MapPresetInfo*> presets = MAP_PRESET_INFO::GetList(style);

    // A map with a ground collection not cached yet frees the previous maps' ground
    // sprites; one that reuses a cached collection keeps it. A style without presets (the
    // packer refuses it) has nothing to load: its tiles are given back below.
    if (presets.empty()) {
        // Keyed by style, so a style loaded again does not repeat the message.
        engine::Log::Once(engine::LogLevel::Error, "map-presets:" + style, "map style '" + style + "' has no tile presets");
    } else if (SpriteCollectionManager* cache = SpriteCollectionManager::Inst(); cache && !cache->Contains(presets[0]->SC())) {
        cache->UnloadKey("Ground");
    }

    const MapSubInfo* sub = MAP_SUB_INFO::Get(mapID);
    const engine::Vector2 centre = sub ? sub->Center : engine::Vector2{};
    const float width = static_cast<float>(map->W()) * kTileSize, height = static_cast<float>(map->H()) * kTileSize;
    // The row's centre is the middle of the field: 10 by 8 tiles around (0, 0) give a field of 30
    // by 24 whose lower left corner is (-15, -12).
    BgRect = engine::Rect(centre.x - width * 0.5f, centre.y - height * 0.5f, width, height);

    if (const MapKeyInfo* key = MAP_KEY_INFO::Get(style)) {
        if (BgFrame* frame = BgFrame::Inst()) {
            // A map without a sub row gets no extra height and keeps its top wall.
            frame->Set(BgRect, key->Frame(), key->FrameW, sub ? sub->AddMaxY : 0.0f, sub ? sub->DisableTopFrame : false);
        }
        if (WeatherEffects* weather = WeatherEffects::Inst()) weather->Set(key->Weather, false);
        if (DayNightEffects* dayNight = DayNightEffects::Inst()) dayNight->Set(key->Night);
        if (BgManagerHooks::InitVignette) BgManagerHooks::InitVignette(key->VignetteColor);
        EanbleSlide = key->Slide;
    }

    BgCamRect = BgRect;
    if (sub) {
        if (const std::string prefab = sub->Prefab(); !prefab.empty()) {
            LoadedObject = Util::LoadResource("Objects/" + prefab, transform(), true, false);
        }
        // Only the height grows, so the lower edge stays put: with AddMaxY 4, a field from -12 to
        // 12 gives a camera range from -12 to 16.
        BgCamRect.height += sub->AddMaxY;
    }

    for (int i = 0; i < map->H(); ++i) {
        for (int j = 0; j < map->W(); ++j) {
            // The half tile moves the position from the cell's corner to its centre: in a field
            // starting at (-15, -12), the first tile stands at (-13.5, -10.5).
            const engine::Vector3 at{BgRect.xMin() + kTileSize * static_cast<float>(j) + kTileSize * 0.5f,
                                     BgRect.yMin() + kTileSize * static_cast<float>(i) + kTileSize * 0.5f, 0.0f};
            BgTile* tile = ObjectPool::Spawn<BgTile>(at, transform(), false);
            if (!tile) continue;
            if (presets.empty()) {
                tile->Remove();
                continue;
            }
            // Each cell draws its own preset, so neighbours may be alike. Load has to come before
            // GetItems, which is read for the objects of this preset.
            tile->Load(Util::Rand(presets)->Id(), false);
            if (const BgTile::ItemList* objects = tile->GetItems(eMapPresetType::Object)) {
                BgObjs.insert(BgObjs.end(), objects->begin(), objects->end());
            }
            // A tile missing from this list would not be given back by ClearMap.
            BgTiles.push_back(tile);
        }
    }
}

void BgManager::ClearMap() {
    for (const engine::PoolRef<BgTile>& tile : BgTiles) {
        if (tile) tile->Remove();
    }
    BgTiles.clear();
    // The objects are only forgotten here, because their tiles have already given them back.
    BgObjs.clear();
    if (LoadedObject) engine::Destroy(LoadedObject.get());
}

void BgManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/BgManager", [](engine::GameObject& root) { root.AddComponent<BgManager>(); });
}

#pragma once
// BgManager: the playfield of every stage of a run, built from the map tables: a grid of
// pooled 3 x 3 tiles with their items, the border frame, the weather, day or night, the
// vignette colour, slide permission and an optional decoration. Each LoadMap first clears
// the previous map, so one manager serves all stages of a run. A scene singleton of the
// stage scene, made from "Prefab/BgManager", placed at the world origin with unit scale, so
// its tiles' local positions are world positions.
//
// What the rest of the stage reads:
// - BgRect: the walkable field (characters, projectiles, the spawner, the minimap);
// - BgCamRect: what the camera may show: the field, raised at the top by the map's AddMaxY;
// - BgObjs: the standing objects of all tiles, in tile order (the object manager's scan);
// - EanbleSlide: whether the player character may slide on this map.
// An unknown map id builds nothing and leaves these (and the frame, weather, day or night
// and vignette) as the previous map set them; so does a map style without its key row.

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"

class BgItem;
class BgTile;

// Where the map reaches the object manager: it installs the hook when it exists; until
// then the map's vignette colour is not applied.
struct BgManagerHooks {
    static inline std::function<void(const engine::Color&)> InitVignette;
};

class BgManager final : public Singleton<BgManager> {
public:
    static constexpr float kTileSize = 3.0f;

    engine::Rect BgRect;
    engine::Rect BgCamRect;
    // the tiles of the current map, in creation order (bottom row first, left to right)
    std::vector<engine::PoolRef<BgTile>> BgTiles;
    std::vector<engine::PoolRef<BgItem>> BgObjs;
    // the decoration of the current map, when it has one
    engine::Ref<engine::GameObject> LoadedObject;
    bool EanbleSlide = false;

    // Clears the current map, then builds the map of mapID.
    void LoadMap(const std::string& mapID);
    // Gives every tile (and its items) back to the pool and destroys the decoration; the
    // rectangles and the map's settings stay.
    void ClearMap();
    void Init() {}

    static void RegisterTemplate();
};

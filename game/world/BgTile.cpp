/*
 * Fills a pooled field tile from a preset's table rows and empties it again. Load gives back
 * whatever the tile held, picks one ground sprite at random and walks the preset's item slots,
 * spawning through CreateItem. Items lists those spawns by kind for GetItems, while ClearItems
 * works from the tile's children instead of that list.
 */
#include "world/BgTile.h"

#include "core/SpriteCollectionExtension.h"
#include "core/UtilRandom.h"
#include "data/MAP_ITEM_INFO.h"
#include "data/MAP_ITEM_PRESET_INFO.h"
#include "data/MAP_PRESET_INFO.h"
#include "engine/base/Log.h"
#include "world/BgItem.h"
#include "world/BgItemGround.h"
#include "world/BgItemGroundDot.h"
#include "world/BgItemGroundSlow.h"
#include "world/BgItemObject.h"
#include "world/ObjectPool.h"

void BgTile::Load(std::string_view presetId, bool all) {
    ClearItems();
    const MapPresetInfo* preset = MAP_PRESET_INFO::Get(presetId);
    if (!preset) return;
    if (Tile && !preset->Tiles.empty()) {
        const std::string& sprite = Util::Rand(preset->Tiles);
        if (SpriteCollectionExtension::SetSprite(Tile.get(), preset->SC(), sprite)) {
            const float width = Tile->localBounds().size().x;
            // One factor for both axes keeps the picture's proportions: a picture 1.5 units wide
            // gets 3 / 1.5 = 2. A width of zero is left alone, since it would divide by zero.
            if (width > 0.0f) Tile->SetScale({kSize / width, kSize / width});
        }
    }
    for (const MapItemPresetInfo* slot : MAP_ITEM_PRESET_INFO::Get(presetId)) {
        // Drawn before all is tested, so loading with all uses up the same spawn rolls as loading
        // without it.
        const bool roll = Util::Rand(slot->SpawnRate(), 10);
        if (!roll && !all) continue;
        BgItem* item = CreateItem(slot->MapPresetType);
        if (!item || slot->ItemIds.empty()) continue;
        const std::string& id = Util::Rand(slot->ItemIds);
        const MapItemInfo* row = MAP_ITEM_INFO::Get(id);
        if (!row) {
            // the table check keeps placements and items together; an item without its row
            // would show nothing and act on nothing
            engine::Log::Once(engine::LogLevel::Error, "map-item:" + id,
                              "tile preset '" + std::string(presetId) + "' places item '" + id + "', which has no row");
            item->Remove();
            continue;
        }
        item->Init(row, slot->Position);
    }
}

BgItem* BgTile::CreateItem(eMapPresetType type) {
    BgItem* item = nullptr;
    switch (type) {
        case eMapPresetType::Ground: item = ObjectPool::Spawn<BgItemGround>(Trans, false); break;
        case eMapPresetType::GroundDot: item = ObjectPool::Spawn<BgItemGroundDot>(Trans, false); break;
        case eMapPresetType::GroundSlow: item = ObjectPool::Spawn<BgItemGroundSlow>(Trans, false); break;
        case eMapPresetType::Object: item = ObjectPool::Spawn<BgItemObject>(Trans, false); break;
        default: return nullptr;
    }
    // Listed only after a successful spawn, so a kind's list first appears together with its first
    // item.
    if (item) Items[type].push_back(item);
    return item;
}

const BgTile::ItemList* BgTile::GetItems(eMapPresetType type) const {
    const auto found = Items.find(type);
    return found == Items.end() ? nullptr : &found->second;
}

void BgTile::ClearItems() {
    Items.clear();
    found_.clear();
    gameObject()->GetComponentsInChildren(found_, true);
    // The children are gathered into a list before the first one is removed, so the walk does not
    // depend on the hierarchy staying as it was.
    for (BgItem* item : found_) item->Remove();
    found_.clear();
}

// An idle tile shows nothing: it must not keep its map's collection loaded (see BgManager).
void BgTile::Remove() {
    // The items go back first, while the search can still find them under the tile.
    ClearItems();
    if (Tile) SpriteCollectionExtension::Reset(Tile.get());
    BaseObject::Remove();
}

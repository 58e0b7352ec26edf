#pragma once
// BgTile: one pooled 3 x 3 square of a stage's field. Load shows one ground sprite of its
// tile preset and places the preset's items, each slot with its own chance; the items are
// pooled children of the tile, given back with it.
//
// Template: the root holds this component; a child "Tile" holds the ground CollectionSprite
// on the background layer, drawn 3 units wide whatever the picture's size.

#include <map>
#include <string_view>
#include <vector>

#include "data/EnumsMap.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/sprites/CollectionSprite.h"
#include "world/BaseObject.h"

class BgItem;

class BgTile final : public BaseObject {
public:
    using ItemList = std::vector<engine::PoolRef<BgItem>>;

    static constexpr float kSize = 3.0f;

    // set on the template
    engine::Ref<engine::CollectionSprite> Tile;
    // the items this tile created, per kind, in creation order
    std::map<eMapPresetType, ItemList> Items;

    // Clears the tile, then shows a ground sprite of the preset and rolls each item slot of
    // the preset (every slot is rolled; with all, every slot places its item). A preset id
    // without a row leaves the tile bare, showing the sprite it had.
    void Load(std::string_view presetId, bool all);
    // A pooled item of the kind under the tile at its origin, listed in Items; none for a
    // value that is no kind.
    BgItem* CreateItem(eMapPresetType type);
    // none when the tile created no item of that kind
    const ItemList* GetItems(eMapPresetType type) const;
    // Gives back every item under the tile, inactive ones too.
    void ClearItems();
    void Remove() override;

private:
    std::vector<BgItem*> found_;  // scratch of ClearItems
};

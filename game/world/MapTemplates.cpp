/*
 * Registers the recipes from which the map's objects are built in code: each recipe receives a
 * bare root object and adds its components and sprite child. The four item kinds share one recipe
 * that differs only in the colliders it adds, while the tile has its own and the frame and manager
 * register themselves. Names are taken from the class types, so the registration and the list of
 * pooled names agree as long as both mention the same classes.
 */
#include "world/MapTemplates.h"

#include <string>
#include <type_traits>

#include "engine/base/TypeName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "world/BgFrame.h"
#include "world/BgItemGround.h"
#include "world/BgItemGroundDot.h"
#include "world/BgItemGroundSlow.h"
#include "world/BgItemObject.h"
#include "world/BgManager.h"
#include "world/BgTile.h"

namespace {

// A child drawing a collection sprite; the collider of an item's outline sits on it, off
// until a row gives the outline.
engine::CollectionSprite* SpriteChild(engine::GameObject& root, const char* name) {
    auto* child = engine::GameObject::Create(name);
    child->transform()->SetParent(root.transform(), false);
    return child->AddComponent<engine::CollectionSprite>();
}

template <typename TItem>
void RegisterItem() {
    engine::Resources::RegisterTemplate(std::string(engine::TypeName<TItem>()), [](engine::GameObject& root) {
        // the sorting group first: the item's Awake finds it
        root.AddComponent<engine::SortingGroup>();
        auto* item = root.AddComponent<TItem>();
        item->Sprite = SpriteChild(root, "Sprite");
        // The template keyword is required because the type of item depends on TItem.
        item->Sprite->gameObject()->template AddComponent<engine::PolygonCollider>()->SetEnabled(false);
        // The body collider by kind: BgItemObject gets a capsule that starts off, BgItemGround
        // gets none beyond its outline, and the dot and slow grounds get a box that is left as
        // created.
        if constexpr (std::is_same_v<TItem, BgItemObject>) {
            root.AddComponent<engine::CapsuleCollider>()->SetEnabled(false);
        } else if constexpr (!std::is_same_v<TItem, BgItemGround>) {
            root.AddComponent<engine::BoxCollider>();
        }
    });
}

}  // namespace

std::span<const std::string_view> MapPoolTemplateNames() {
    // Static, because the returned span points into this array after the call.
    static const std::string_view names[] = {engine::TypeName<BgTile>(), engine::TypeName<BgItemGround>(),
                                             engine::TypeName<BgItemGroundDot>(), engine::TypeName<BgItemGroundSlow>(),
                                             engine::TypeName<BgItemObject>()};
    return names;
}

void RegisterMapTemplates() {
    engine::Resources::RegisterTemplate(std::string(engine::TypeName<BgTile>()), [](engine::GameObject& root) {
        auto* tile = root.AddComponent<BgTile>();
        tile->Tile = SpriteChild(root, "Tile");
        tile->Tile->SetSorting("BG", 0);
    });
    // A pooled piece added here also belongs in MapPoolTemplateNames, or its name is missing from
    // that list.
    RegisterItem<BgItemGround>();
    RegisterItem<BgItemGroundDot>();
    RegisterItem<BgItemGroundSlow>();
    RegisterItem<BgItemObject>();
    BgFrame::RegisterTemplate();
    BgManager::RegisterTemplate();
}

#pragma once
// A world sprite of a test scene: a new object at `at` showing `sprite` of the collection
// `set` on the sorting layer at order (the sprite is expected to exist).

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteCollectionData.h"

namespace testing_support {

inline engine::CollectionSprite* PlaceSprite(const char* set, const char* sprite, engine::Vector3 at, int order,
                                             const char* layer = "BG") {
    auto* object = engine::GameObject::Create(sprite);
    object->transform()->SetPosition(at);
    auto* shown = object->AddComponent<engine::CollectionSprite>();
    EXPECT_TRUE(shown->SetSprite(engine::SpriteCollections::Load(set), sprite)) << set << "/" << sprite;
    shown->SetSorting(layer, order);
    return shown;
}

}  // namespace testing_support

#pragma once
// ConvertSpriteColliderData: a developer's tool on a sprite object that writes the object's
// collision shape as data-table cells and puts them on the clipboard:
// "<sprite>\t<collection>\t<shape>", the shape being the polygon's points "(x.xx, y.yy)"
// joined by "&", or else the box's "<offset>&<size>" as vector cells of two decimals.
// A missing sprite or collider is only logged.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/sprites/CollectionSprite.h"

class ConvertSpriteColliderData : public engine::Behaviour {
public:
    // found on first use: the sprite on the object, the colliders on it or below it
    engine::CollectionSprite* Sprite();
    engine::PolygonCollider* PolygonCollider();
    engine::BoxCollider* BoxCollider();
    engine::Collider* Collider();

    void Convert();
    void Clear() {}

private:
    template <class T>
    T* Cached(engine::Ref<T>& slot, bool inChildren);

    engine::Ref<engine::CollectionSprite> sprite_;
    engine::Ref<engine::PolygonCollider> polygon_;
    engine::Ref<engine::BoxCollider> box_;
    engine::Ref<engine::Collider> collider_;
};

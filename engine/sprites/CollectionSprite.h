#pragma once
// CollectionSprite: shows a named sprite of a sprite collection through the object's
// SpriteRenderer (added when missing). Colour, alpha and sorting go to the renderer; scale
// is the sprite's own, applied to the object's local scale. Tiled draws the sprite repeated
// over a size in world units (map tiles, ground strips).
// The component keeps the collection alive while it shows one of its sprites.
//
// Optional box collider: one given with SetBoxCollider is kept fitted to the picture (offset
// at the centre of localBounds(), size its width and height) whenever the sprite or its
// tiled size changes. It lives in the object's own space, so the object's scale (the
// sprite's scale) stretches it with the picture.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sprites/SpriteCollectionData.h"

namespace engine {

class CollectionSprite : public Behaviour {
public:
    // False (and nothing shown) when the collection lacks the sprite.
    bool SetSprite(std::shared_ptr<SpriteCollectionData> collection, std::string_view sprite);
    // Another sprite of the same collection.
    bool SetSprite(std::string_view sprite);
    // Back to no collection and no sprite (a pooled object before it is set up again).
    void Detach();

    const std::shared_ptr<SpriteCollectionData>& collection() const { return collection_; }
    const std::string& spriteName() const { return spriteName_; }
    const SpriteDefinition* definition() const;

    // look
    Color color() const;
    void SetColor(const Color& value);
    void SetAlpha(float alpha);
    const Vector2& scale() const { return scale_; }
    void SetScale(const Vector2& value);
    void SetSorting(std::string_view layer, int order);
    void SetTiled(const Vector2& size);
    // the local box the sprite covers, scale included
    Bounds bounds() const;
    // the box the picture covers in the object's own space (before the object's scale)
    Bounds localBounds() const;

    // optional box collider (nullptr: none); a collider given is fitted at once
    BoxCollider* boxCollider() const { return boxCollider_.get(); }
    void SetBoxCollider(BoxCollider* collider);
    // Fits the collider to the picture now; nothing without a collider or a sprite shown.
    void UpdateBoxCollider();

    SpriteRenderer* spriteRenderer() const;

private:
    std::shared_ptr<SpriteCollectionData> collection_;
    std::string spriteName_;
    Vector2 scale_{1.0f, 1.0f};
    Ref<BoxCollider> boxCollider_;
};

}  // namespace engine

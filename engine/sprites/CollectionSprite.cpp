/*
 * Looks up a sprite by name in the held collection and passes its picture and material to the
 * object's SpriteRenderer. Choosing a sprite or a tiled size ends by refitting the optional
 * collider. Colour and sorting are not stored here but live in the renderer, while the scale is
 * kept here as well as in the transform.
 */
#include "engine/sprites/CollectionSprite.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

// Although const, this may add a component to the object, so even a getter such as color() can
// create the renderer.
SpriteRenderer* CollectionSprite::spriteRenderer() const {
    SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    return renderer ? renderer : gameObject()->AddComponent<SpriteRenderer>();
}

bool CollectionSprite::SetSprite(std::shared_ptr<SpriteCollectionData> collection, std::string_view sprite) {
    collection_ = std::move(collection);
    return SetSprite(sprite);
}

bool CollectionSprite::SetSprite(std::string_view sprite) {
    // The name is kept even when the lookup fails, so spriteName() tells what was asked for, not
    // what is shown.
    spriteName_.assign(sprite);
    Sprite* shown = collection_ ? collection_->GetSprite(sprite) : nullptr;
    SpriteRenderer* renderer = spriteRenderer();
    renderer->SetSprite(shown);
    const SpriteDefinition* d = shown ? collection_->FindDefinition(sprite) : nullptr;
    // Without a definition the renderer keeps its earlier material.
    if (d) renderer->SetSharedMaterial(collection_->MaterialFor(*d));
    UpdateBoxCollider();
    return shown != nullptr;
}

// Colour, scale, sorting, draw mode and the collider stay as they were; a reused object has to set
// them itself.
void CollectionSprite::Detach() {
    collection_.reset();
    spriteName_.clear();
    SpriteRenderer* renderer = spriteRenderer();
    renderer->SetSprite(nullptr);
    renderer->SetSharedMaterial(nullptr);
}

const SpriteDefinition* CollectionSprite::definition() const {
    return collection_ ? collection_->FindDefinition(spriteName_) : nullptr;
}

Color CollectionSprite::color() const { return spriteRenderer()->color(); }

void CollectionSprite::SetColor(const Color& value) { spriteRenderer()->SetColor(value); }

void CollectionSprite::SetAlpha(float alpha) {
    Color c = color();
    c.a = alpha;
    SetColor(c);
}

void CollectionSprite::SetScale(const Vector2& value) {
    scale_ = value;
    // The sprite scales in x and y only, so the object's z scale is carried over.
    const Vector3 local = transform()->localScale();
    transform()->SetLocalScale(Vector3(value.x, value.y, local.z));
}

void CollectionSprite::SetSorting(std::string_view layer, int order) {
    SpriteRenderer* renderer = spriteRenderer();
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
}

void CollectionSprite::SetTiled(const Vector2& size) {
    SpriteRenderer* renderer = spriteRenderer();
    renderer->SetDrawMode(SpriteDrawMode::Tiled);
    renderer->SetSize(size);
    UpdateBoxCollider();
}

Bounds CollectionSprite::bounds() const {
    Bounds local = spriteRenderer()->localBounds();
    // Both corners scale about the object's origin, so the centre moves too: x from 0 to 2 at
    // scale 3 becomes 0 to 6, its centre going from 1 to 3.
    local.SetMinMax(Vector3(local.min().x * scale_.x, local.min().y * scale_.y, local.min().z),
                    Vector3(local.max().x * scale_.x, local.max().y * scale_.y, local.max().z));
    return local;
}

Bounds CollectionSprite::localBounds() const { return spriteRenderer()->localBounds(); }

void CollectionSprite::SetBoxCollider(BoxCollider* collider) {
    boxCollider_ = collider;
    UpdateBoxCollider();
}

void CollectionSprite::UpdateBoxCollider() {
    BoxCollider* collider = boxCollider_.get();
    // With no sprite shown the collider keeps its last fit.
    if (!collider || !spriteRenderer()->sprite()) return;
    const Bounds box = localBounds();
    collider->SetOffset({box.center.x, box.center.y});
    collider->SetSize({box.size().x, box.size().y});
}

}  // namespace engine

/*
 * Measures collection sprites, fits box colliders to them and passes sorting changes to their
 * renderers. Sizes come from the local bounds times the sprite's scale with the sign stripped, so
 * a sprite mirrored by a negative scale still measures positive. The collection form works from
 * the named definition instead and needs no sprite object. Nothing is cached here, so a collider
 * fitted by UpdateSpriteBoxCollider has to be fitted again after the picture or its scale changes.
 */
#include "core/UtilSprite.h"

#include <cassert>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {

engine::Vector3 Positive(const engine::Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// the sprite's scale as a 3D factor; sprites are flat, their depth is never scaled
engine::Vector3 Scale3(const engine::CollectionSprite& sprite) { return {sprite.scale().x, sprite.scale().y, 1.0f}; }

engine::Vector3 Times(const engine::Vector3& a, const engine::Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

namespace Util {

engine::Vector3 GetSpriteSize(const engine::CollectionSprite* sprite) {
    if (!sprite) return {};
    return Positive(Times(sprite->localBounds().size(), Scale3(*sprite)));
}

void UpdateSpriteBoxCollider(const engine::CollectionSprite* sprite, engine::BoxCollider* collider) {
    if (!sprite || !collider) return;
    const engine::Bounds box = sprite->localBounds();
    const engine::Vector3 scale = Scale3(*sprite);
    // The centre keeps its sign while the size loses it: scale x -2 with a centre at 0.5 and a
    // width of 3 gives offset -1 and size 6, so the box follows the mirrored picture.
    const engine::Vector3 centre = Times(box.center, scale);
    const engine::Vector3 size = Positive(Times(box.size(), scale));
    collider->SetOffset({centre.x, centre.y});
    collider->SetSize({size.x, size.y});
}

float GetSpriteAnimLength(const engine::SpriteAnimator* animator) {
    const engine::SpriteAnimationClip* clip = animator ? animator->currentClip() : nullptr;
    return clip ? clip->length() : 0.0f;
}

}  // namespace Util

namespace Extension {

void SetSortingLayer(engine::CollectionSprite* sprite, int sortingLayerID, int sortingOrder) {
    assert(sprite);
    auto* renderer = sprite->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    renderer->SetSortingLayerID(sortingLayerID);
    renderer->SetSortingOrder(sortingOrder);
}

void SetSortingLayer(engine::CollectionSprite* sprite, int sortingLayerID) {
    assert(sprite);
    if (auto* renderer = sprite->GetComponent<engine::SpriteRenderer>()) renderer->SetSortingLayerID(sortingLayerID);
}

void SetSortingOrder(engine::CollectionSprite* sprite, int sortingOrder) {
    assert(sprite);
    if (auto* renderer = sprite->GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(sortingOrder);
}

void ReloadTexture(engine::SpriteCollectionData* data) {
    assert(data);
    data->ReloadTextures();
}

engine::Vector3 GetSpriteSize(const engine::SpriteCollectionData* data, std::string_view spriteName, bool isTexelSize) {
    assert(data);
    const engine::SpriteDefinition* d = data->FindDefinition(spriteName);
    if (!d) {
        // The key holds both the collection and the sprite name, so each missing pair gets its own
        // warning, while repeated lookups of the same pair stay quiet.
        const std::string key = "GetSpriteSize/" + data->sheet().name() + "/" + std::string(spriteName);
        engine::Log::Once(engine::LogLevel::Warning, key,
                          "GetSpriteSize: collection \"" + data->sheet().name() + "\" has no sprite \"" +
                              std::string(spriteName) + "\"");
        return {};
    }
    if (isTexelSize) return {d->untrimmedSize.x, d->untrimmedSize.y, 0.0f};
    // The texel size turns texels into world units per axis: 64 texels at 0.01 give 0.64.
    return {d->untrimmedSize.x * d->texelSize.x, d->untrimmedSize.y * d->texelSize.y, 0.0f};
}

void UpdateBoxCollider2D(engine::CollectionSprite* sprite) {
    assert(sprite);
    sprite->SetBoxCollider(sprite->GetComponent<engine::BoxCollider>());
}

}  // namespace Extension

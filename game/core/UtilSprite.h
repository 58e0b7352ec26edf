#pragma once
// Operations on collection sprites, their collections and animators: sorting, texture
// re-binding after a collection swap, sizes, colliders fitted to the picture and clip lengths.
// The Util forms ignore a null sprite; the Extension forms expect it to exist. Main thread only.
//
// "The sprite's bounds" here is the box the picture covers in its object's own space
// (CollectionSprite::localBounds); the sprite's scale is the object's scale.

#include <string_view>

#include "engine/base/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteAnimation.h"
#include "engine/sprites/SpriteCollectionData.h"

namespace Util {

// The bounds' size times the sprite's scale, each component positive; zero for null.
engine::Vector3 GetSpriteSize(const engine::CollectionSprite* sprite);
// Fits a collider on an unscaled holder to the sprite: offset = the bounds' centre times the
// scale, size = the bounds' width and height times the scale, positive. The collider lies in
// the plane, so the box's depth has no place to go.
void UpdateSpriteBoxCollider(const engine::CollectionSprite* sprite, engine::BoxCollider* collider);
// The current clip's frame count over its frames per second; 0 without an animator, a clip
// or a positive rate.
float GetSpriteAnimLength(const engine::SpriteAnimator* animator);

}  // namespace Util

namespace Extension {

// Each acts only when the sprite has a renderer: the layer, then the order.
void SetSortingLayer(engine::CollectionSprite* sprite, int sortingLayerID, int sortingOrder);
void SetSortingLayer(engine::CollectionSprite* sprite, int sortingLayerID);
void SetSortingOrder(engine::CollectionSprite* sprite, int sortingOrder);

// Binds every material of the collection to its page again (after a collection swap).
void ReloadTexture(engine::SpriteCollectionData* data);
// The untrimmed size of the named sprite in world units (depth 0); with isTexelSize in
// texels (pixels of its page). A name the collection lacks gives zero, logged once.
engine::Vector3 GetSpriteSize(const engine::SpriteCollectionData* data, std::string_view spriteName,
                              bool isTexelSize);

// Takes the box collider of the sprite's object as the sprite's collider and, when there is
// one, fits it to the bounds (see CollectionSprite::SetBoxCollider).
void UpdateBoxCollider2D(engine::CollectionSprite* sprite);

}  // namespace Extension

/*
 * Places pooled ground shadows and keeps them under the objects they follow. Set prepares sprite,
 * size and position; after that UpdateFollow writes the ground point each frame and UpdateHeight
 * corrects it for an object in the air. Enabled remembers whether the shadow is showing, so alpha
 * is written only when that changes.
 */
#include "characters/Shadow.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/ShotHooks.h"

Shadow* Shadow::Create(const engine::Vector3& size, const engine::Vector3& pos, engine::Transform* parent) {
    auto* shadow = ObjectPool::Spawn<Shadow>(parent ? parent : ObjectManager::Node(), false);
    if (shadow) shadow->Set(size, pos);
    return shadow;
}

Shadow* Shadow::CreateFollow(const engine::Vector3& size, const engine::Vector3& pos, engine::Transform* follow) {
    auto* shadow = ObjectPool::Spawn<Shadow>(ObjectManager::Node(), false);
    if (!shadow) return nullptr;
    shadow->Set(size, pos);
    shadow->SetFollow(follow);
    // Placing it now avoids a wait for the next LateUpdate, and also marks the shadow as enabled
    // when the object is active.
    shadow->UpdateFollow();
    return shadow;
}

void Shadow::Set(const engine::Vector3& size, const engine::Vector3& pos) {
    if (!Sprite) Sprite = gameObject()->GetComponent<engine::CollectionSprite>();
    if (engine::CollectionSprite* sprite = Sprite.get()) {
        // A reused shadow that already has the sprite skips loading the collection.
        if (sprite->spriteName() != "shadow") sprite->SetSprite(engine::SpriteCollections::Load("Game"), "shadow");
        sprite->SetSorting("BG", 100);
    }
    SetAlpha(kAlpha);
    SetSize(size);
    SetPos({pos.x, pos.y});
}

void Shadow::SetFollow(engine::Transform* follow) { Follow = follow; }

void Shadow::SetAlpha(float a) {
    if (engine::CollectionSprite* sprite = Sprite.get()) sprite->SetAlpha(a);
}

void Shadow::SetSize(const engine::Vector3& size) {
    Size = size;
    transform()->SetLocalScale(size);
}

void Shadow::SetPos(const engine::Vector2& pos) { transform()->SetLocalPosition({pos.x, pos.y, 0.0f}); }

void Shadow::UpdateFollow() {
    engine::Transform* follow = Follow.get();
    if (!follow) return;
    if (follow->gameObject()->activeInHierarchy()) {
        const engine::Vector3 at = follow->position();
        SetPos({at.x, at.y});
        // Must follow SetPos: each call lowers the current position by Height, so without a fresh
        // position the shadow would sink a little more every frame.
        UpdateHeight();
        if (!Enabled) {
            Enabled = true;
            SetAlpha(kAlpha);
        }
    } else if (Enabled) {
        Enabled = false;
        SetAlpha(0.0f);
    }
}

void Shadow::UpdateHeight() {
    engine::Vector3 at = transform()->localPosition();
    at.y -= Height;
    transform()->SetLocalPosition(at);
    // Up to height 1 the shadow keeps its full size. At 1.6 it shrinks to 0.625, and from 2
    // upwards it stays at 0.5.
    const float k = Height <= 1.0f ? 1.0f : std::clamp(1.0f / Height, 0.5f, 1.0f);
    // Scales from the stored Size, not the current scale, so the shrinking does not add up over
    // frames.
    transform()->SetLocalScale(Size * k);
}

void Shadow::Remove() {
    // Follow, Enabled and Height are cleared so the next user of the pooled shadow does not
    // inherit them.
    Follow = nullptr;
    Enabled = false;
    Height = 0.0f;
    transform()->SetLocalScale(engine::Vector3::one());
    SetAlpha(kAlpha);
    ObjectPool::Despawn(transform());
}

void Shadow::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Shadow", [](engine::GameObject& root) {
        root.AddComponent<engine::CollectionSprite>();
        root.AddComponent<Shadow>();
    });
    // Shots receive only the transform, so their code need not know this class.
    ShotHooks::Get().CreateShadow = [](const engine::Vector3& size, const engine::Vector3& pos) -> engine::Transform* {
        Shadow* shadow = Create(size, pos);
        return shadow ? shadow->transform() : nullptr;
    };
}

/*
 * Flies a pooled plane picture and its shadow from one point to another, with a delayed engine
 * sound. Create takes a plane from the pool and hands it to Set, which dresses both sprites and
 * then calls Play to start the flight and the sound as two separate routines. RegisterTemplate
 * builds the object whose children OnAwake later looks up, so the two have to agree on the child
 * names.
 */
#include "world/Cargo.h"

#include "core/SpriteCollectionExtension.h"
#include "data/SOUND_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "world/FlyOverPath.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/SortingLayerUtil.h"

namespace {

// the shadow falls below and to the right of the plane, as from a sun high on the left
const engine::Vector3 kShadowOffset{0.9f, -1.6f, 0.0f};
const engine::Color kShadowColor{0.0f, 0.0f, 0.0f, 0.6f};
// the pictures point right; every crossing climbs at 45 degrees to the upper right
constexpr float kHeading = 45.0f;

}  // namespace

Cargo* Cargo::Create(const std::string& cargoName, float duration, const engine::Vector3& from,
                     const engine::Vector3& to, float soundDelay, std::function<void()> callback) {
    // With no plane from the pool the callback is dropped without being called, so a caller that
    // waits for it has to check the result for null.
    auto* plane = ObjectPool::Spawn<Cargo>(from, ObjectManager::Node(), false);
    if (plane) plane->Set(cargoName, duration, from, to, soundDelay, std::move(callback));
    return plane;
}

void Cargo::OnAwake() {
    BaseObject::OnAwake();
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        auto* sprite = child->GetComponent<engine::CollectionSprite>();
        // The shadow is recognised by its name alone; the first other child with a sprite becomes
        // the plane. References that are already set are kept.
        if (child->gameObject()->name() == "Shadow") {
            if (!Shadow) Shadow = sprite;
        } else if (!Sprite) {
            Sprite = sprite;
        }
    }
}

// A plane can come back from the pool with another picture, so both sprites are set again on each
// use. Plane and shadow share one picture and differ by tint and order: 1 for the plane, 0 for the
// shadow beneath it.
void Cargo::Set(const std::string& cargoName, float duration, const engine::Vector3& from, const engine::Vector3& to,
                float soundDelay, std::function<void()> callback) {
    Init();
    SetSorting(SortingLayerUtil::Sky_ID(), 0);
    if (engine::CollectionSprite* sprite = Sprite.get()) {
        SpriteCollectionExtension::SetSprite(sprite, "Game", cargoName);
        sprite->SetSorting(SortingLayerUtil::Sky(), 1);
    }
    if (engine::CollectionSprite* shadow = Shadow.get()) {
        SpriteCollectionExtension::SetSprite(shadow, "Game", cargoName);
        shadow->SetSorting(SortingLayerUtil::Sky(), 0);
        shadow->SetColor(kShadowColor);
    }
    Play(duration, from, to, soundDelay, std::move(callback));
}

void Cargo::Play(float duration, const engine::Vector3& from, const engine::Vector3& to, float soundDelay,
                 std::function<void()> callback) {
    // The flight gets a pointer to this plane's Curve, not a copy, so the component has to outlive
    // the routine. The callback goes to the flight alone; the sound has no part in when it runs.
    StartCoroutine(FlyOverPath(this, from, to, duration, &Curve, std::move(callback)));
    StartCoroutine(_PlaySound(soundDelay));
}

void Cargo::SetSortingLayer(int layer) {
    if (engine::SortingGroup* sg = SG.get()) sg->SetSortingLayerID(layer);
}

void Cargo::SetSortingOrder(int order) {
    if (engine::SortingGroup* sg = SG.get()) sg->SetSortingOrder(order);
}

engine::Routine Cargo::_PlaySound(float delay) {
    // A delay of zero or less skips the wait altogether.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    SOUND_INFO::Play("CARGO_SOUND", transform(), 1.0f);
}

void Cargo::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Cargo", [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>()->SetSortingLayerName(SortingLayerUtil::Sky());
        engine::GameObject* shadow = engine::GameObject::Create("Shadow");
        shadow->transform()->SetParent(root.transform(), false);
        // The heading is set on each child and not on the root, which keeps the shadow's offset
        // unrotated. Turning the root by 45 degrees instead would swing the offset from (0.9,
        // -1.6) to about (1.77, -0.49).
        shadow->transform()->SetLocalPosition(kShadowOffset);
        shadow->transform()->SetLocalEulerAngles({0.0f, 0.0f, kHeading});
        shadow->AddComponent<engine::CollectionSprite>();
        engine::GameObject* plane = engine::GameObject::Create("Sprite");
        plane->transform()->SetParent(root.transform(), false);
        plane->transform()->SetLocalEulerAngles({0.0f, 0.0f, kHeading});
        plane->AddComponent<engine::CollectionSprite>();
        auto* cargo = root.AddComponent<Cargo>();
        // a steady crossing
        cargo->Curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    });
}

/*
 * Flies a drop to its landing point and handles its trigger and shadow. PlayDrop starts the
 * _PlayDrop routine, which waits for UpdateCollider to set CompletedSprite, moves drop and shadow
 * frame by frame, and ends in OnDrop. UpdateCollider therefore has to follow each Init, or the
 * drop keeps waiting at alpha 0. DropFactory holds one shared set of creation functions.
 */
#include "world/BaseDropItem.h"

#include <algorithm>
#include <cmath>

#include "characters/BaseChar.h"
#include "characters/Shadow.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Time.h"
#include "world/Bullet.h"
#include "world/GameUtil.h"
#include "world/SortingLayerUtil.h"

namespace {

constexpr float kArcPower = 4.0f;
constexpr float kFlightShadowScale = 0.5f;

}  // namespace

void BaseDropItem::OnAwake() {
    BaseObject::OnAwake();
    if (!MyCollider) MyCollider = gameObject()->GetComponent<engine::BoxCollider>();
}

void BaseDropItem::Init() {
    BaseObject::Init();
    // A reused drop may still carry true from its last life, which would let the flight start
    // before the new look is ready.
    CompletedSprite = false;
    if (!MyCollider) MyCollider = gameObject()->GetComponent<engine::BoxCollider>();
    SetSortingLayer(SortingLayerUtil::OBJECT_ID());
}

void BaseDropItem::UpdateCollider(const engine::Bounds& bounds, float scale) {
    if (engine::BoxCollider* box = MyCollider.get()) {
        const engine::Vector3 centre = bounds.center * scale;
        const engine::Vector3 size = bounds.extents * 2.0f * scale;
        box->SetOffset({centre.x, centre.y});
        box->SetSize({size.x, size.y});
    }
    // Width sets the shadow's size: extents.x 0.5 at scale 2 gives 2. It and the flag are set even
    // without a collider, so the flight can still begin.
    Width = bounds.extents.x * 2.0f * scale;
    CompletedSprite = true;
}

void BaseDropItem::LoadShadow(bool enable, float scale) {
    if (!enable) return;
    // The old shadow is given up first, so a drop holds one shadow at a time.
    if (Shadow* old = MyShadow.get()) old->Remove();
    MyShadow = Shadow::Create(engine::Vector3(scale, scale, scale), engine::Vector3::zero());
}

void BaseDropItem::PlayDrop(const engine::Vector3& from, const engine::Vector3& to) {
    // This also cancels a removal still waiting in DelayRemove.
    StopAllCoroutines();
    gameObject()->SetActive(true);
    SetAlpha(0.0f);
    StartCoroutine(_PlayDrop(from, to));
}

void BaseDropItem::OnDrop() { SetColliderEnabled(true); }

void BaseDropItem::Remove() {
    if (Shadow* shadow = MyShadow.get()) shadow->Remove();
    MyShadow = nullptr;
    BaseObject::Remove();
}

engine::Vector3 BaseDropItem::Lerp(const engine::Vector3& a, const engine::Vector3& b, float t, float p) {
    return Bullet::Lerp(a, b, std::min(t, 1.0f), p);
}

bool BaseDropItem::AcceptsTrigger(const engine::Collider& other) const { return other.gameObject()->CompareTag("pick"); }

void BaseDropItem::SetColliderEnabled(bool enabled) {
    if (engine::BoxCollider* box = MyCollider.get()) box->SetEnabled(enabled);
}

// With Width 1 the shadow measures 0.8 on the ground, 0.4 at height 1 and 0 from height 2 upwards.
void BaseDropItem::PlaceShadow(const engine::Vector3& ground, float height) {
    Shadow* shadow = MyShadow.get();
    if (!shadow) return;
    shadow->SetPos({ground.x, ground.y});
    // never below nothing: a drop higher than two units leaves no shadow rather than a mirrored one
    const float k = std::max(0.0f, Width * 0.8f * (1.0f - 0.5f * height));
    shadow->SetSize({k, k, k});
}

engine::Routine BaseDropItem::_PlayDrop(engine::Vector3 from, engine::Vector3 to) {
    co_await engine::WaitUntil{[this] { return CompletedSprite; }};
    SetAlpha(1.0f);
    LoadShadow(true, kFlightShadowScale);
    // A distance of 4 takes 1.2 s. When both points are the same the duration is 0, so the loop is
    // skipped and the drop lands at once.
    const float duration = (to - from).magnitude() * kFlightTimePerUnit;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float s = elapsed / duration;
        SetPos(Lerp(from, to, s, kArcPower));
        // Time advances after s is taken, so the first frame shows the drop at its start and the
        // loop ends before drawing s = 1. The SetPos after the loop makes the landing exact.
        elapsed = std::min(elapsed + engine::Time::deltaTime(), duration);
        const engine::Vector3 ground = from + (to - from) * std::clamp(s, 0.0f, 1.0f);
        PlaceShadow(ground, std::abs(ground.y - Trans->position().y));
        // Depth follows the point on the ground line, not the raised drop, so the arc's height
        // doesn't change what it is drawn in front of.
        SetSortingOrder(GameUtil::CalSortingOrder(ground));
        co_await engine::NextFrame{};
    }
    SetPos(to);
    if (Shadow* shadow = MyShadow.get()) shadow->SetPos({to.x, to.y});
    SetSortingOrder(GameUtil::CalSortingOrder(to));
    OnDrop();
}

DropFactory& DropFactory::Get() {
    static DropFactory factory;
    return factory;
}

// The shared object is assigned over, not replaced, so references from Get stay valid.
void DropFactory::Reset() { Get() = DropFactory{}; }

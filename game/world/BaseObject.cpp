/*
 * Gives world objects their pooled life cycle and their placement through Trans. OnAwake caches
 * the transform and then calls Init, which already writes through it, so nothing here may run
 * before that. Remove returns the object to the pool, and DelayRemove reaches it through a timed
 * routine.
 */
#include "world/BaseObject.h"

#include "engine/base/Quaternion.h"
#include "engine/object/GameObject.h"
#include "world/ObjectPool.h"

void BaseObject::OnAwake() {
    Trans = gameObject()->transform();
    Init();
}

void BaseObject::Init() {
    Removed = false;
    Removing = false;
    Trans->SetLocalRotation(engine::Quaternion::identity());
}

void BaseObject::Remove() {
    Removed = true;
    ObjectPool::Despawn(Trans);
}

void BaseObject::DelayRemove(float delay) {
    // Set before the wait, so IsValid is false during the whole delay.
    Removing = true;
    StartCoroutine(_DelayRemove(delay));
}

engine::Routine BaseObject::_DelayRemove(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The call is virtual, so a subclass's own cleanup runs after a delay too.
    Remove();
}

void BaseObject::SetParent(engine::Transform* parent) { Trans->SetParent(parent, true); }

void BaseObject::SetPos(const engine::Vector3& pos) { Trans->SetPosition({pos.x, pos.y, 0.0f}); }

void BaseObject::SetLocalPos(const engine::Vector3& pos) { Trans->SetLocalPosition({pos.x, pos.y, 0.0f}); }

void BaseObject::SetRot(float rot) { Trans->SetLocalEulerAngles({0.0f, 0.0f, rot}); }

void BaseObject::SetScale(float scale) { Trans->SetLocalScale({scale, scale, scale}); }

// SetScale writes one value to all three axes, so z alone gives it back.
float BaseObject::GetScale() const { return Trans->localScale().z; }

void BaseObject::SetSorting(int layer, int order) {
    SetSortingLayer(layer);
    SetSortingOrder(order);
}

bool BaseObject::OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) {
    (void)attacker;
    (void)damage;
    (void)crit;
    (void)grenade;
    return false;
}

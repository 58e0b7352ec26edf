#pragma once
// BaseObject: the base of everything placed in a stage or the lobby (characters, shots,
// drops, map pieces, effects). It caches its transform, keeps a two-step removal state
// (Removing while a delayed removal waits, Removed once back in the pool), and offers size,
// side, sorting and damage hooks whose defaults are neutral. World objects live in the plane
// z = 0: every position setter drops z; depth is the sorting order alone.

#include "engine/base/Bounds.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"

class BaseObject : public engine::Behaviour {
public:
    bool Removed = false;
    bool Removing = false;
    engine::Transform* Trans = nullptr;
    engine::Vector3 LocalCenter;
    engine::Vector3 LocalTop;

    bool IsValid() const { return !Removed && !Removing; }
    engine::Vector3 Center() const { return Trans->position() + LocalCenter; }
    engine::Vector3 Top() const { return Trans->position() + LocalTop; }

    // 0 is the monsters' side, 1 the player's
    virtual int TeamID() const { return 0; }
    virtual float Scale() const { return 1.0f; }
    virtual float Radius() const { return 0.5f; }
    virtual float Height() const { return 1.0f; }
    virtual float ShadowScale() const { return 1.0f; }
    virtual engine::Bounds GetBounds() const { return {}; }
    virtual bool IsTargetable() const { return false; }
    virtual bool IsLive() const { return true; }
    // a character that lives (only characters are ones)
    virtual bool IsLiveChar() const { return false; }

    // Clears the removal state (an owner calls it again on every spawn).
    virtual void Init();
    // Back to the pool at once.
    virtual void Remove();
    // Not valid from now on; back to the pool after delay seconds of game time.
    virtual void DelayRemove(float delay);
    virtual void SetParent(engine::Transform* parent);
    virtual void SetPos(const engine::Vector3& pos);
    virtual void SetLocalPos(const engine::Vector3& pos);
    virtual void SetRot(float rot);
    virtual void SetScale(float scale);
    virtual float GetScale() const;
    virtual void SetFlip(bool flip) { (void)flip; }
    virtual void SetSortingLayer(int layer) { (void)layer; }
    virtual void SetSortingOrder(int order) { (void)order; }
    void SetSorting(int layer, int order);

    // damage: whether the hit took; OnHited tells an attacker whom it damaged
    virtual bool OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade);
    virtual void OnHited(BaseObject* hited) { (void)hited; }
    virtual void OnTarget() {}
    virtual void OffTarget() {}

protected:
    void Awake() override { OnAwake(); }
    virtual void OnAwake();

private:
    engine::Routine _DelayRemove(float delay);
};

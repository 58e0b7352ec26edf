#pragma once
// TargetGround: the ground ring under the player's target, pooled under the object manager.
// It follows its target's feet after every frame's updates; its ellipse has half-axes
// (Radius + Add) and 0.45 x (Radius + Add). It shrinks onto the target as it spawns and widens
// and fades as it goes, then gives itself back to the pool.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}
class BaseObject;
class Ellipse;

class TargetGround final : public engine::Behaviour {
public:
    static constexpr int kSegments = 50;
    static constexpr int kSortingOrder = 101;

    engine::Ref<Ellipse> MyEllipse;
    engine::Ref<engine::Transform> Follow;
    float Radius = 1.0f;

    // none without a pool
    static TargetGround* Create();
    // the ring width a spawn starts from and a despawn ends at: half the radius, within 0.5 to 3
    static float OpenAdd(float radius);
    // the target's marker radius: Radius x Scale x ShadowScale
    static float MarkerRadius(const BaseObject& target);

    // with a target: its marker radius, Add = add, BG order 101, following it; without: no follow
    void Set(BaseObject* target, float add);
    float Add() const { return add_; }
    // redraws the ring for a new value (the same value changes nothing)
    void SetAdd(float value);
    void SetPos(float x, float y);
    void SetFollow(engine::Transform* follow) { Follow = follow; }
    void UpdateFollow();
    // shrinks onto the target and fades in over duration
    void Spawn(BaseObject* target, float duration);
    // widens and fades out over duration, then goes back to the pool
    void Despawn(float duration);
    // the same at once
    void RemovePooly();

    // the pool template "TargetGround"
    static void RegisterTemplate();

protected:
    void LateUpdate() override { UpdateFollow(); }

private:
    void Back();

    float add_ = 0.0f;
    engine::Tween addTween_;
    engine::Tween alphaTween_;
};

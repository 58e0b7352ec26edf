/*
 * Draws a flattened ring and animates it with two tweens, one for the width added to the marker
 * radius and one for the ellipse's alpha. Spawn passes the target to Set, which stores its radius
 * and transform, then starts both tweens, while LateUpdate moves the ring. Despawn runs the tweens
 * the other way, and the end of its fade calls Back, which returns the ring to the pool.
 */
#include "characters/TargetGround.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "world/BaseObject.h"
#include "world/Ellipse.h"
#include "world/ObjectManager.h"
#include "world/LinePoints.h"
#include "world/ObjectPool.h"

TargetGround* TargetGround::Create() { return ObjectPool::Spawn<TargetGround>(ObjectManager::Node(), false); }

// A radius of 4 gives 2, while 0.4 is raised to 0.5 and 10 is cut to 3.
float TargetGround::OpenAdd(float radius) { return std::clamp(0.5f * radius, 0.5f, 3.0f); }

float TargetGround::MarkerRadius(const BaseObject& target) {
    return target.Radius() * target.Scale() * target.ShadowScale();
}

void TargetGround::Set(BaseObject* target, float add) {
    if (!MyEllipse) MyEllipse = gameObject()->GetComponent<Ellipse>();
    if (!target) {
        Follow = nullptr;
        return;
    }
    Radius = MarkerRadius(*target);
    add_ = add + 1.0f;  // so the value below always draws
    SetAdd(add);
    if (Ellipse* ellipse = MyEllipse.get(); ellipse && ellipse->Line) {
        ellipse->Line->SetSortingLayerName("BG");
        ellipse->Line->SetSortingOrder(kSortingOrder);
    }
    Follow = target->Trans;
}

void TargetGround::SetAdd(float value) {
    // Compares the added width alone, so a changed Radius does not redraw by itself; Set relies on
    // a differing add_ to force it.
    if (value == add_) return;
    add_ = value;
    const float a = Radius + add_;
    if (Ellipse* ellipse = MyEllipse.get()) ellipse->Set(a, 0.45f * a, engine::Vector3::zero(), 0.0f, kSegments);
}

void TargetGround::SetPos(float x, float y) { transform()->SetLocalPosition({x, y, 0.0f}); }

void TargetGround::UpdateFollow() {
    // Once the followed transform is gone the ring stays at its last place, so it can still fade
    // out there.
    if (engine::Transform* follow = Follow.get()) {
        const engine::Vector3 at = follow->position();
        SetPos(at.x, at.y);
    }
}

void TargetGround::Spawn(BaseObject* target, float duration) {
    // Worked out from the target because Radius still holds the previous one until Set runs. A
    // marker radius of 2 opens at half-axes 3 and 1.35 and closes to 2 and 0.9.
    const float a = target ? OpenAdd(MarkerRadius(*target)) : OpenAdd(Radius);
    Set(target, a);
    addTween_.Kill();
    alphaTween_.Kill();
    addTween_ = engine::Tween::To<float>(
        this, [this] { return Add(); }, [this](const float& v) { SetAdd(v); }, 0.0f, duration);
    if (Ellipse* ellipse = MyEllipse.get()) {
        ellipse->SetAlpha(0.0f);
        alphaTween_ = engine::Tween::To<float>(
            this, [ellipse] { return ellipse->A(); }, [ellipse](const float& v) { ellipse->SetAlpha(v); }, 1.0f,
            duration);
    }
}

void TargetGround::Despawn(float duration) {
    addTween_.Kill();
    alphaTween_.Kill();
    addTween_ = engine::Tween::To<float>(
        this, [this] { return Add(); }, [this](const float& v) { SetAdd(v); }, OpenAdd(Radius), duration);
    Ellipse* ellipse = MyEllipse.get();
    // Without an ellipse there is no fade whose end could call Back, so the ring is returned here.
    if (!ellipse) {
        Back();
        return;
    }
    ellipse->SetAlpha(1.0f);
    alphaTween_ = engine::Tween::To<float>(
                      this, [ellipse] { return ellipse->A(); }, [ellipse](const float& v) { ellipse->SetAlpha(v); },
                      0.0f, duration)
                      .OnComplete([this] { Back(); });
}

void TargetGround::RemovePooly() {
    addTween_.Kill();
    alphaTween_.Kill();
    SetAdd(OpenAdd(Radius));
    if (Ellipse* ellipse = MyEllipse.get()) ellipse->SetAlpha(0.0f);
    Back();
}

void TargetGround::Back() {
    // A pooled ring must not keep hold of its old target's transform.
    Follow = nullptr;
    ObjectPool::Despawn(transform());
}

void TargetGround::RegisterTemplate() {
    engine::Resources::RegisterTemplate("TargetGround", [](engine::GameObject& root) {
        LinePoints::AddRingLine(root, 0.05f, engine::Color(1.0f, 0.3f, 0.25f, 1.0f));
        root.AddComponent<Ellipse>();
        root.AddComponent<TargetGround>();
    });
}

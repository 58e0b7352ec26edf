/*
 * Shows a circle outline under a given parent, borrowed from the object pool. Create takes an
 * instance and looks up its circle, Set then gives it a size and centre, and Remove hands it back
 * for reuse.
 */
#include "characters/TargetRange.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "world/Circle.h"
#include "world/LinePoints.h"
#include "world/ObjectPool.h"

TargetRange* TargetRange::Create(engine::Transform* parent) {
    auto* range = ObjectPool::Spawn<TargetRange>(parent, false);
    // The spawn can give null, which is passed on to the caller.
    if (range) range->Init();
    return range;
}

void TargetRange::Init() {
    // The reference survives pooling, so a reused instance skips the lookup.
    if (!MyCircle) MyCircle = gameObject()->GetComponent<Circle>();
}

void TargetRange::Set(float radius, const engine::Vector3& centre) {
    Circle* circle = MyCircle.get();
    if (!circle) return;
    circle->Set(radius, centre, kSegments);
    if (circle->Line) {
        circle->Line->SetSortingLayerName("ObjectOver");
        circle->Line->SetSortingOrder(0);
    }
}

void TargetRange::Remove() { ObjectPool::Despawn(transform()); }

void TargetRange::RegisterTemplate() {
    engine::Resources::RegisterTemplate("TargetRange", [](engine::GameObject& root) {
        LinePoints::AddRingLine(root, 0.03f, engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
        root.AddComponent<Circle>();
        root.AddComponent<TargetRange>();
    });
}

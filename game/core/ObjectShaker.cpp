/*
 * Play just stores its settings and raises Playing; Update then moves the object each frame until
 * time runs out.
 */
#include "core/ObjectShaker.h"

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

// A call during a shake replaces the running one; Duration is then the full new time.
void ObjectShaker::Play(float duration, float amount, float addX, float addY) {
    Duration = duration;
    Amount = amount;
    AddX = addX;
    AddY = addY;
    Playing = true;
}

void ObjectShaker::OnEnable() {
    // A later enable, perhaps in mid-shake, must not take a displaced position as the resting
    // place.
    if (placed_) return;
    placed_ = true;
    OriginalPos = transform()->localPosition();
}

void ObjectShaker::Update() {
    if (!Playing) return;
    if (!(Duration > 0.0f) || !(engine::Time::timeScale() > 0.0f)) {
        transform()->SetLocalPosition(OriginalPos);
        Playing = false;
        return;
    }
    const engine::Vector3 offset = engine::Random::insideUnitSphere() * Amount;
    // With Min.x -0.5, Max.x 0.5 and AddX 0.2, x stays within -0.7 to 0.7.
    const float x = engine::Mathf::Clamp(offset.x, Min.x - AddX, Max.x + AddX);
    const float y = engine::Mathf::Clamp(offset.y, Min.y, Max.y + AddY);
    transform()->SetLocalPosition({OriginalPos.x + x, OriginalPos.y + y, OriginalPos.z + offset.z});
    Duration -= engine::Time::deltaTime();
}

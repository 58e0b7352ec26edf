/*
 * Turns the object each frame in proportion to elapsed time.
 */
#include "core/RotateObject.h"

#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

void RotateObject::OnEnable() {
    // A rotate cleared later stays cleared through further enables.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    rotate = true;
}

void RotateObject::Update() {
    if (!rotate) return;
    transform()->Rotate({0.0f, kDegreesPerSecond * engine::Time::deltaTime(), 0.0f});
}

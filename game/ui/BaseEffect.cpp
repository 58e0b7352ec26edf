/*
 * Runs an effect's lifetime as a coroutine that updates it each frame until its time is up, then
 * removes it.
 */
#include "ui/BaseEffect.h"

#include <algorithm>

#include "engine/runtime/Time.h"

void BaseEffect::Init() {
    BaseObject::Init();
    PlayTime = 0.0f;
    UpdateTime = 0.0f;
    Loop = false;
}

void BaseEffect::Play() { StartCoroutine(_Play()); }

void BaseEffect::Play(float playTime) {
    Init();
    PlayTime = playTime;
    Play();
}

void BaseEffect::Stop() {
    PlayTime = 0.0f;
    UpdateTime = 0.0f;
    Loop = false;
}

engine::Routine BaseEffect::_Play() {
    co_await _UpdateEffect();
    Remove();
}

engine::Routine BaseEffect::_UpdateEffect() {
    // With PlayTime 0.5 and frames of 0.2, UpdateTime goes 0.2, 0.4, 0.5 and the loop ends; Stop
    // ends it by zeroing both.
    while (!Removed && (Loop || PlayTime > UpdateTime)) {
        UpdateEffect();
        co_await engine::NextFrame{};
    }
}

void BaseEffect::UpdateEffect() {
    if (!Loop) UpdateTime = std::min(UpdateTime + engine::Time::deltaTime(), PlayTime);
}

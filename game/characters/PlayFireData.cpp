/*
 * Runs one timed attack step. The setters fill in the movement, tracking and line before the first
 * Update, which fixes the end times and starts the shots and the line. Later calls only keep the
 * aim fresh and report whether time is left.
 */
#include "characters/PlayFireData.h"

#include <algorithm>
#include <span>

#include "characters/BaseChar.h"
#include "core/ExtensionSkeleton.h"
#include "engine/object/LayerMask.h"
#include "engine/runtime/Time.h"
#include "world/ObjectManager.h"

PlayFireData& PlayFireData::SetMove(const engine::AnimationCurve& curve, const engine::Vector3& dir) {
    MoveCurve = curve;
    MoveDir = dir;
    return *this;
}

PlayFireData& PlayFireData::SetTracking(bool tracking) {
    Tracking = tracking;
    return *this;
}

PlayFireData& PlayFireData::SetLine(float range, float duration, std::string_view layerName) {
    LineRange = range;
    LineDuration = duration;
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // an unknown layer (-1) would be an undefined shift: it stops at nothing instead
    LineLayerMask = layer < 0 ? 0 : static_cast<int>(1u << (static_cast<unsigned>(layer) % 32u));
    return *this;
}

// With AnimTime 1.0 and events 1.2 and 1.5, w goes 1.0, then 1.2, so aiming stops at 1.2, before
// the last shot. With events 0.5 and 0.8 it stops at 0.8.
float PlayFireData::AimWindow() const {
    float m = AnimTime;
    float w = AnimTime;
    if (EventTimes) {
        for (float e : *EventTimes) {
            w = std::min(m, e);
            m = std::max(m, e);
        }
    }
    return w;
}

float PlayFireData::Length() const {
    float m = AnimTime;
    if (EventTimes) {
        for (float e : *EventTimes) m = std::max(m, e);
    }
    if (MoveCurve) m = std::max(m, Extension::GetDuration(*MoveCurve));
    return m;
}

bool PlayFireData::Update() {
    const float now = engine::Time::time();
    BaseChar* owner = Owner.get();
    if (!IsStart) {
        // Set even when the owner is already gone: such a step starts nothing and only runs out
        // its time.
        IsStart = true;
        // Both times are worked out once, so a curve or event time changed after this no longer
        // alters them.
        EndTime = now + Length();
        UpdateAimTime = now + AimWindow();
        if (owner && FireData && EventTimes) {
            if (ObjectManager* manager = ObjectManager::Inst()) {
                manager->PlayFire(owner, ClipType, AnimTime, UseAnimSpeed, FireData, std::span<const float>(*EventTimes),
                                  CheckLive, MoveCurve ? &*MoveCurve : nullptr, MoveDir);
            }
        }
        if (owner && LineRange > 0.0f && LineDuration > 0.0f && CreateLine) {
            CreateLine(*owner, LineRange, LineDuration, UpdateAim, LineLayerMask);
        }
    }
    if (owner) {
        if (UpdateAim && UpdateAimTime >= now) {
            owner->UpdateAtkAim(true);
            owner->UpdateAtkDir();
        }
        // Tracking ignores the aim window and turns the aim until the step ends.
        if (Tracking) {
            owner->UpdateAtkAim(true);
            owner->UpdateAtkDir();
        }
    }
    // The comparison includes the end itself, so a step of length 0 still answers true on its
    // first frame and is dropped on a later one.
    return EndTime >= now;
}

std::vector<PlayFireData>& PlayFireDataExtension::SetTracking(std::vector<PlayFireData>& steps, bool tracking) {
    for (PlayFireData& step : steps) step.SetTracking(tracking);
    return steps;
}

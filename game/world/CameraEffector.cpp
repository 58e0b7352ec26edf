#include "world/CameraEffector.h"

#include <algorithm>
#include <optional>

#include "engine/base/Random.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "world/CameraFollow.h"

void CameraEffector::OnAwake() {
    // after the follow, so the jitter lands around this frame's follow position
    SetUpdateOrder(1);
}

void CameraEffector::Play(eCameraEffectType type, float amount, float duration) {
    if (CameraEffector* effector = Inst()) effector->Add(type, amount, duration);
}

namespace {

// the stage camera has a player to follow: the follow sets the centre of every shake
bool Following() { return CameraFollow::IsValid() && CameraFollow::Inst()->Player; }

}  // namespace

void CameraEffector::Add(eCameraEffectType type, float amount, float duration) {
    SetEnabled(true);
    // An entry added while another still shakes keeps that one's rest position: the current
    // position is off by a jitter.
    const auto shaking = std::find_if(DataList.begin(), DataList.end(),
                                      [](const Data& data) { return data.Type != eCameraEffectType::None; });
    const engine::Vector3 rest = shaking != DataList.end() ? shaking->OriginalPos : transform()->localPosition();
    DataList.push_back({type, duration, amount * 0.01f, rest});
}

void CameraEffector::Stop() {
    if (!IsValid()) return;
    for (Data& data : Inst()->DataList) data.Type = eCameraEffectType::None;
}

void CameraEffector::Update() {
    const bool following = Following();
    const std::optional<engine::Vector3> rest =
        DataList.empty() ? std::nullopt : std::optional(DataList.front().OriginalPos);
    std::erase_if(DataList, [](const Data& data) { return data.Type == eCameraEffectType::None; });
    if (DataList.empty()) {
        // Without a player to follow nothing else moves the camera: a shake that ended (or
        // was stopped) puts it back where it stood before the shake.
        if (rest && !following) transform()->SetLocalPosition(*rest);
        SetEnabled(false);
        return;
    }
    if (engine::Time::timeScale() == 0.0f) return;
    for (Data& data : DataList) {
        if (data.Type != eCameraEffectType::Shake) continue;
        if (data.Duration > 0.0f) {
            // around the follow position, or around the rest position with no player followed
            // (never around the last jitter, which would wander off)
            const engine::Vector3 centre = following ? CameraFollow::Inst()->CurPos() : data.OriginalPos;
            transform()->SetLocalPosition(centre + engine::Random::insideUnitSphere() * data.Amount);
            data.Duration -= engine::Time::deltaTime();
        } else {
            data.Type = eCameraEffectType::None;
            data.Duration = 0.0f;
        }
    }
}

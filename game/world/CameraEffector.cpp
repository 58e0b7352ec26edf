#include "world/CameraEffector.h"

#include <algorithm>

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

void CameraEffector::Add(eCameraEffectType type, float amount, float duration) {
    SetEnabled(true);
    DataList.push_back({type, duration, amount * 0.01f, transform()->localPosition()});
}

void CameraEffector::Stop() {
    if (!IsValid()) return;
    for (Data& data : Inst()->DataList) data.Type = eCameraEffectType::None;
}

void CameraEffector::Update() {
    std::erase_if(DataList, [](const Data& data) { return data.Type == eCameraEffectType::None; });
    if (DataList.empty()) {
        SetEnabled(false);
        return;
    }
    if (engine::Time::timeScale() == 0.0f) return;
    for (Data& data : DataList) {
        if (data.Type != eCameraEffectType::Shake) continue;
        if (data.Duration > 0.0f) {
            const engine::Vector3 centre =
                CameraFollow::IsValid() ? CameraFollow::Inst()->CurPos() : transform()->localPosition();
            transform()->SetLocalPosition(centre + engine::Random::insideUnitSphere() * data.Amount);
            data.Duration -= engine::Time::deltaTime();
        } else {
            data.Type = eCameraEffectType::None;
            data.Duration = 0.0f;
        }
    }
}

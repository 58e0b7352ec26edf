/*
 * Picks the touches that began this frame and reports what they hit in the world. Update hands
 * each such touch to OnTap, which checks the UI layer, casts the ray and filters the hits by the
 * tag given to Init. The list passed to the callback is a member buffer that the next tap refills,
 * so a callback must copy what it wants to keep.
 */
#include "core/TouchCtrl.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/LayerMask.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"

void TouchCtrl::Init(std::string tag, TouchCallback callback) {
    Tag = std::move(tag);
    CallbackTouch = std::move(callback);
    UILayer = engine::LayerMask::NameToLayer("UI");
}

bool TouchCtrl::IsPointerOverUIElement(const engine::Vector2& position, int layer) const {
    static std::vector<engine::GameObject*> hits;  // reused: ray casts may run every frame
    engine::EventSystem::RaycastAll(position, hits);
    for (const engine::GameObject* hit : hits) {
        if (hit->layer() == layer) return true;
    }
    return false;
}

void TouchCtrl::Update() {
    if (!IsUpdate || engine::Time::timeScale() == 0.0f) return;
    // by index: a callback may touch anything, but the frame's touches stay as they are
    const auto& touches = engine::Input::touches();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const engine::Touch& touch = touches[i];
        // A finger held down or moving is skipped, so one press makes one tap.
        if (touch.phase != engine::TouchPhase::Began) continue;
        OnTap(touch.position, engine::EventSystem::IsPointerOverGameObject(touch.fingerId));
    }
}

void TouchCtrl::OnTap(const engine::Vector2& position, bool fingerOverUI) {
    if (IsPointerOverUIElement(position, UILayer)) return;
    engine::Camera* camera = engine::Camera::main();
    if (camera) {
        engine::Physics::RaycastAll(camera->ScreenPointToRay(engine::Vector3(position.x, position.y, 0.0f)), hits_);
    } else {
        engine::Log::Once(engine::LogLevel::Warning, "TouchCtrl.NoCamera", "TouchCtrl: no main camera to cast taps from");
        // The buffer still holds the previous tap's hits, which would otherwise be reported again
        // for this one.
        hits_.clear();
    }
    if (!hits_.empty()) {
        tagged_.clear();
        for (const engine::RaycastHit& hit : hits_) {
            if (hit.collider->CompareTag(Tag)) tagged_.push_back(hit.transform());
        }
        if (CallbackTouch) CallbackTouch(&tagged_);
        return;
    }
    // Tested only after the ray found nothing, so a world object behind UI of another layer still
    // receives the tap.
    if (fingerOverUI) return;
    if (CallbackTouch) CallbackTouch(nullptr);
}

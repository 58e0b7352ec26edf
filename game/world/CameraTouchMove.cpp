/*
 * Drags the camera with the first touch and keeps its view inside a fixed area. InitMinMax sets
 * the camera's size and derives the bounds from it, ResetCamera then places the camera, and Update
 * follows the finger from the world point stored when the touch began. Both placements pass
 * through CheckMinMax, so the bounds have to be current before either.
 */
#include "world/CameraTouchMove.h"

#include "engine/base/Mathf.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "ui/UIWindow.h"

namespace {

constexpr float kAreaHalfWidth = 7.5f;
constexpr float kAreaHalfHeight = 4.0f;

// Bounds that are both 0 lock the axis at the centre. This happens vertically when the camera's
// size is 4, as the view then fills the area's height.
float Held(float value, float min, float max) {
    if (min == max) return min == 0.0f ? 0.0f : value;
    return engine::Mathf::Clamp(value, min, max);
}

engine::Vector2 WorldPoint(const engine::Camera& camera, const engine::Vector2& screen) {
    const engine::Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y};
}

}  // namespace

void CameraTouchMove::ResetCamera() {
    InitMinMax();
    transform()->SetPosition(CheckMinMax(StartPos + Offset));
}

void CameraTouchMove::InitMinMax() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const float aspect = camera->aspect();
    // At aspect 2.4 the size becomes 3, so the centre may move 0.3 units sideways and 1 up or
    // down. At 4:3 the second formula gives 4.8 and is cut to 4, which keeps the view no taller
    // than the area. From 16:9 to 2 the size stays as it was.
    if (aspect > 2.0f) {
        camera->SetOrthographicSize(2.0f / aspect * 3.6f);
    } else if (aspect < 16.0f / 9.0f) {
        camera->SetOrthographicSize(engine::Mathf::Min(16.0f / 9.0f / aspect * 3.6f, 4.0f));
    }
    const float ey = camera->orthographicSize();
    const float ex = ey * aspect;
    if (!IsValid()) return;
    CameraTouchMove* self = Inst();
    self->Min = {ex - kAreaHalfWidth, ey - kAreaHalfHeight, 0.0f};
    self->Max = {kAreaHalfWidth - ex, kAreaHalfHeight - ey, 0.0f};
}

engine::Vector3 CameraTouchMove::CheckMinMax(const engine::Vector3& target) const {
    return {Held(target.x, Min.x, Max.x), Held(target.y, Min.y, Max.y), Offset.z};
}

void CameraTouchMove::Update() {
    if (IsUpdate) UpdatePosition();
}

void CameraTouchMove::UpdatePosition() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || engine::Input::touchCount() == 0) {
        IsTouch = false;
        return;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        if (!engine::EventSystem::IsPointerOverGameObject(touch.fingerId) && !UIWindow::TopWindow) {
            IsTouch = true;
            TouchStartPos = WorldPoint(*camera, touch.position);
        }
        return;
    }
    const bool held = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
    if (!IsTouch || !held) {
        IsTouch = false;
        return;
    }
    const engine::Vector3 current = transform()->position();
    // The finger's world point moves along with the camera, so the drag shrinks as the camera
    // catches up. TouchStartPos must therefore stay fixed until the touch ends.
    const engine::Vector2 drag = WorldPoint(*camera, touch.position) - TouchStartPos;
    const engine::Vector3 target{current.x - drag.x + Offset.x, current.y - drag.y + Offset.y, current.z};
    const float t = engine::Mathf::Clamp01(xSmooth * engine::Time::deltaTime());
    transform()->SetPosition(CheckMinMax(current + (target - current) * t));
}

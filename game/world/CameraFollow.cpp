/*
 * Moves the camera a fraction of the way towards the followed transform each frame while in Track,
 * then holds it inside a box. Update, CurPos and SetPos go through CalPos, which starts from the
 * camera's present position, so the result depends on where the camera was last put. The
 * UpdateMinMax overloads compute the box from the view size at the time of the call and have to
 * run again when the camera's size or aspect changes.
 */
#include "world/CameraFollow.h"

#include "engine/base/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"

namespace {

// Crossed bounds are caught before the comparisons, which would otherwise pull the value to one
// edge: min 3 and max -3 give 0 whatever the value.
float Bounded(float value, float min, float max) {
    if (min == max) return value;
    if (min > max) return (min + max) / 2.0f;
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

void CameraFollow::ResetCamera(const engine::Vector3& pos) {
    transform()->SetPosition(pos);
    MyState = State::None;
}

void CameraFollow::SetPlayer(engine::Transform* player, bool force) {
    Player = player;
    if (force) ForceUpdate();
}

void CameraFollow::ForceUpdate() {
    CameraFollow* self = IsValid() ? Inst() : nullptr;
    if (self == nullptr || !self->Player) return;
    self->transform()->SetPosition(self->Player->position() + self->Offset);
}

void CameraFollow::SetPos(const engine::Vector3& pos) {
    // CalPos steps from the current position, so the camera goes to pos first; the second call
    // then adds only the share t of Offset and applies the bounds.
    transform()->SetPosition(pos);
    transform()->SetPosition(CalPos(pos));
}

engine::Vector3 CameraFollow::CurPos() const {
    return Player ? CalPos(Player->position()) : transform()->position();
}

engine::Vector3 CameraFollow::CalPos(const engine::Vector3& pos) const {
    const engine::Vector3 current = transform()->position();
    // At xSmooth 5 a frame of 0.02 s covers a tenth of the remaining distance; from 0.2 s on the
    // clamp makes it the whole distance, without overshoot.
    const float t = engine::Mathf::Clamp01(xSmooth * engine::Time::deltaTime());
    const engine::Vector3 target = pos + Offset;
    engine::Vector3 next = current + (target - current) * t;
    next.x = Bounded(next.x, Min.x, Max.x);
    next.y = Bounded(next.y, Min.y, Max.y);
    next.z = Bounded(next.z, Min.z, Max.z);
    return next;
}

void CameraFollow::Update() {
    if (MyState == State::Track && Player) transform()->SetPosition(CurPos());
}

engine::Vector2 CameraFollow::ViewSize() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return {};
    const float h = 2.0f * camera->orthographicSize();
    return {h * camera->aspect(), h};
}

void CameraFollow::SetBounds(const engine::Vector3& min, const engine::Vector3& max) {
    if (!IsValid()) return;
    CameraFollow* self = Inst();
    self->Min = min;
    self->Max = max;
}

void CameraFollow::UpdateMinMax(const engine::Rect& rect) {
    const engine::Vector2 view = ViewSize();
    SetBounds({rect.xMin() + view.x / 2.0f, rect.yMin() + view.y / 2.0f, 0.0f},
              {rect.xMin() + rect.width - view.x / 2.0f, rect.yMin() + rect.height - view.y / 2.0f, 0.0f});
}

void CameraFollow::UpdateMinMax(int mapSize, float tileSizeX, float tileSizeY) {
    const engine::Vector2 view = ViewSize();
    // Half the map less half the view: 20 tiles of 1 unit under a 16 by 9 view let the centre move
    // 2 units sideways and 5.5 up or down.
    const engine::Vector3 max{tileSizeX * static_cast<float>(mapSize) / 2.0f - view.x / 2.0f,
                              tileSizeY * static_cast<float>(mapSize) / 2.0f - view.y / 2.0f, 0.0f};
    SetBounds({-max.x, -max.y, 0.0f}, max);
}

void CameraFollow::UpdateMinMax(float mapW, float mapH, const engine::Vector2& offset) {
    const engine::Vector2 view = ViewSize();
    const float hx = (mapW - view.x) / 2.0f;
    const float hy = (mapH - view.y) / 2.0f;
    SetBounds({offset.x - hx, offset.y - hy, 0.0f}, {offset.x + hx, offset.y + hy, 0.0f});
}

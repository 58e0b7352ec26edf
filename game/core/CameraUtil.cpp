/*
 * Reads and writes the main camera, looked up anew on each call, and fits its orthographic size to
 * the screen's aspect.
 */
#include "core/CameraUtil.h"

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

engine::Vector3 CameraUtil::MainWorldPos() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform()->position() : engine::Vector3::zero();
}

void CameraUtil::SetMainWorldPos(const engine::Vector3& position) {
    if (engine::Camera* camera = engine::Camera::main()) camera->transform()->SetPosition(position);
}

float CameraUtil::MainOrthographicSize() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->orthographicSize() : 0.0f;
}

void CameraUtil::SetMainOrthographicSize(float size) {
    if (engine::Camera* camera = engine::Camera::main()) camera->SetOrthographicSize(size);
}

void CameraUtil::UpdateMainOrthographicSize(float newAspect) {
    if (newAspect < DEFAULT_ASPECT) {
        // At 4:3 the size is 1.778 / 1.333 * 3.6 = 4.8, and the width seen, 2 * 4.8 * 4/3 = 12.8,
        // equals that of 16:9 at 3.6.
        SetMainOrthographicSize(DEFAULT_ASPECT / newAspect * DEFAULT_ORTHOGRAPHICSIZE);
    } else {
        SetMainOrthographicSize(DEFAULT_ORTHOGRAPHICSIZE);
    }
}

#pragma once
// The main camera of a world test: tagged "MainCamera", at z -10 looking at the origin,
// with the given orthographic size.

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace testing_support {

inline engine::Camera* MakeMainCamera(float orthographicSize) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(orthographicSize);
    return camera;
}

}  // namespace testing_support

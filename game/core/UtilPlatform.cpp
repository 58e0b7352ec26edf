/*
 * Thin calls into the engine for the clipboard, network reachability, unused assets and the main
 * camera's blur. No state is kept here, and the blur functions look the camera up again on each
 * call.
 */
#include "core/UtilPlatform.h"

#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBlur.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"

namespace Util {

namespace {

// Null without a main camera as well as without a blur component on it; IsCameraBlur then answers
// false and SetCameraBlur does nothing.
engine::CameraBlur* MainCameraBlur() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->GetComponent<engine::CameraBlur>() : nullptr;
}

}  // namespace

void Clipboard(const std::string& value) {
    engine::Application::SetClipboard(value);
    engine::Log::Debug("copy clipboard data\n" + value);
}

bool IsNetworkAble(bool onlyWifi) {
    engine::NetworkReachability link = engine::Reachability::Current();
    if (onlyWifi) return link == engine::NetworkReachability::LocalArea;
    return link != engine::NetworkReachability::NotReachable;
}

void ClearMemory() { engine::Resources::UnloadUnusedAssets(); }

bool IsCameraBlur() {
    engine::CameraBlur* blur = MainCameraBlur();
    return blur && blur->enabled();
}

void SetCameraBlur(bool blur) {
    if (engine::CameraBlur* effect = MainCameraBlur()) effect->SetEnabled(blur);
}

}  // namespace Util

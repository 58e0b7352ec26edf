#include "engine/render/Camera.h"

#include <vector>

#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
    static std::vector<Camera*> cameras;  // reused: main() is read every frame
    ObjectRegistry::Get().FindObjectsOfType<Camera>(cameras, false);
    for (Camera* camera : cameras) {
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float vx = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    const float vy = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    const Vector3 local(vx * orthographicSize_ * aspect(), vy * orthographicSize_, screen.z);
    return transform()->position() + transform()->rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return Ray(ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f)), transform()->forward());
}

}  // namespace engine

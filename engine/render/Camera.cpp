#include "engine/render/Camera.h"

#include <vector>

#include "engine/object/Objects.h"

namespace engine {

Camera* Camera::main() {
    static std::vector<Camera*> cameras;  // reused: main() is read every frame
    ObjectRegistry::Get().FindObjectsOfType<Camera>(cameras, false);
    for (Camera* camera : cameras) {
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

}  // namespace engine

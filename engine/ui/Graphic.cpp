/*
 * Looks up the renderer on each call and adds one only when missing, so later calls share it.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {

CanvasRenderer* Graphic::canvasRenderer() {
    if (auto* existing = GetComponent<CanvasRenderer>()) return existing;
    return gameObject()->AddComponent<CanvasRenderer>();
}

}  // namespace engine

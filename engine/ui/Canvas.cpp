#include "engine/ui/Canvas.h"

namespace engine {

void Canvas::SetScaleFactor(float factor) {
    if (factor > 0.0f) scaleFactor_ = factor;
}

}  // namespace engine

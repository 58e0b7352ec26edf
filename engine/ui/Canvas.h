#pragma once
// Canvas: the root of a UI tree. Everything under it is laid out in canvas units; one
// canvas unit is scaleFactor() screen pixels. The drawing backend draws canvases in
// sortingOrder(), lowest first.

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Canvas final : public Behaviour {
public:
    float scaleFactor() const { return scaleFactor_; }
    // Ignored for a factor that is not positive.
    void SetScaleFactor(float factor);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The size of the canvas' root rectangle for a screen of screenSize pixels.
    Vector2 SizeFor(const Vector2& screenSize) const { return screenSize / scaleFactor_; }

private:
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
};

}  // namespace engine

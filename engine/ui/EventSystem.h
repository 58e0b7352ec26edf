#pragma once
// EventSystem: which UI objects lie under a point of the screen.
//
// A UI ray cast meets every Image that is a ray-cast target, enabled on an active object
// under an enabled Canvas, whose rectangle holds the point and that no canvas group above
// lets touches pass through. A canvas covers the whole screen: its root rectangle (the
// canvas object's RectTransform, or the screen in canvas units when it has none) is
// stretched over the Screen. Results come topmost first: higher canvas sorting order
// first, then what is drawn later (further down the hierarchy) first.
//
// Each frame, right after the input phase applies the fingers, the event system sends the
// pointer events (engine/ui/PointerEvents.h) for every finger to the UI under it. A point
// outside a rect mask above an image does not hit the image.
//
// Main thread only; do not keep the pointers of a result beyond the frame.

#include <vector>

#include "engine/base/Vector2.h"

namespace engine {

class GameObject;

class EventSystem {
public:
    // screen points in pixels from the bottom-left, as Input gives them
    static void RaycastAll(const Vector2& screenPosition, std::vector<GameObject*>& hits);
    // Whether a finger down in this frame is over any UI object; false for a finger that is
    // not down.
    static bool IsPointerOverGameObject(int fingerId);

    // How far (screen pixels) a finger moves before a drag starts.
    static float dragThreshold() { return dragThreshold_; }
    static void SetDragThreshold(float pixels) { dragThreshold_ = pixels > 0.0f ? pixels : 0.0f; }

    // The pointer events of this frame's fingers; run by the frame loop once hooked.
    static void Process();
    // Hooks Process into the frame loop (once; later calls do nothing).
    static void Enable();

private:
    static inline float dragThreshold_ = 10.0f;
};

}  // namespace engine

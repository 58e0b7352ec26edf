#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The point in the canvas object's local space, or false for a canvas with no area.
bool ScreenToCanvas(const Canvas& canvas, const Vector2& screen, Vector2& local) {
    Rect root;
    if (const auto* rect = canvas.GetComponent<RectTransform>()) {
        root = rect->rect();
    } else {
        const Vector2 size = canvas.SizeFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
        root = Rect(size * -0.5f, size);
    }
    if (!(root.width > 0.0f) || !(root.height > 0.0f)) return false;
    local = {root.x + screen.x / static_cast<float>(Screen::width()) * root.width,
             root.y + screen.y / static_cast<float>(Screen::height()) * root.height};
    return true;
}

bool Holds(const Image& image, const Canvas& canvas, const Vector2& canvasPoint) {
    const auto* rect = image.GetComponent<RectTransform>();
    if (!rect) return false;
    const Vector3 world = canvas.transform()->TransformPoint(Vector3(canvasPoint.x, canvasPoint.y, 0.0f));
    const Vector2 p = image.transform()->InverseTransformPoint(world);
    const Rect r = rect->rect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace

void EventSystem::RaycastAll(const Vector2& screenPosition, std::vector<GameObject*>& hits) {
    hits.clear();
    // reused: a ray cast may run every frame
    static std::vector<Canvas*> canvases;
    static std::vector<Image*> images;
    ObjectRegistry::Get().FindObjectsOfType<Canvas>(canvases, false);
    std::reverse(canvases.begin(), canvases.end());  // of equal order, the later drawn is on top
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
    for (const Canvas* canvas : canvases) {
        if (!canvas->enabled()) continue;
        Vector2 point;
        if (!ScreenToCanvas(*canvas, screenPosition, point)) continue;
        canvas->GetComponentsInChildren<Image>(images);
        // drawn later is on top
        for (auto it = images.rbegin(); it != images.rend(); ++it) {
            const Image* image = *it;
            if (!image->enabled() || !image->raycastTarget()) continue;
            if (image->GetComponentInParent<Canvas>() != canvas) continue;  // a nested canvas has its own turn
            if (!CanvasGroup::BlocksRaycastsAt(image->gameObject())) continue;
            if (Holds(*image, *canvas, point)) hits.push_back(image->gameObject());
        }
    }
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    static std::vector<GameObject*> hits;
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId != fingerId) continue;
        RaycastAll(touch.position, hits);
        return !hits.empty();
    }
    return false;
}

}  // namespace engine

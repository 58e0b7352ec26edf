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
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"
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
    if (!(p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height)) return false;
    for (const Transform* node = image.transform()->parent(); node; node = node->parent()) {
        const auto* mask = node->GetComponent<RectMask2D>();
        const auto* area = node->GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !area) continue;
        const Vector2 q = node->InverseTransformPoint(world);
        const Rect m = area->rect();
        if (!(q.x >= m.x && q.x <= m.x + m.width && q.y >= m.y && q.y <= m.y + m.height)) return false;
    }
    return true;
}

// The nearest handler of type H on the object or its ancestors (enabled behaviours only).
template <class H>
H* FindHandler(GameObject* from, GameObject** owner = nullptr) {
    for (Transform* node = from ? from->transform() : nullptr; node; node = node->parent()) {
        for (const auto& component : node->gameObject()->components()) {
            auto* handler = dynamic_cast<H*>(component.get());
            if (!handler) continue;
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->enabled()) continue;
            if (owner) *owner = node->gameObject();
            return handler;
        }
    }
    return nullptr;
}

struct FingerState {
    int fingerId = 0;
    PointerEventData data;
    Ref<GameObject> pressed;  // the press target
    Ref<GameObject> dragged;  // the drag target
    Ref<GameObject> hovered;  // the object under the finger (enter/exit)
    bool dragging = false;
    bool live = false;
};

std::vector<FingerState>& Fingers() {
    static std::vector<FingerState> fingers;
    static const bool reset = [] {
        Runtime::AddResetHook([] { fingers.clear(); });
        return true;
    }();
    (void)reset;
    return fingers;
}

void Hover(FingerState& state, GameObject* now) {
    GameObject* before = state.hovered.get();
    if (before == now) return;
    if (auto* exit = FindHandler<IPointerExitHandler>(before)) exit->OnPointerExit(state.data);
    state.hovered = now;
    if (auto* enter = FindHandler<IPointerEnterHandler>(now)) enter->OnPointerEnter(state.data);
}

void Release(FingerState& state, bool click) {
    GameObject* top = state.hovered.get();
    if (GameObject* pressed = state.pressed.get()) {
        if (auto* up = FindHandler<IPointerUpHandler>(pressed)) up->OnPointerUp(state.data);
    }
    if (state.dragging) {
        if (auto* drag = FindHandler<IDragHandler>(state.dragged.get())) drag->OnEndDrag(state.data);
    }
    if (click && state.pressed.get()) {
        GameObject* owner = nullptr;
        IPointerClickHandler* handler = FindHandler<IPointerClickHandler>(top, &owner);
        if (handler && owner == state.pressed.get()) handler->OnPointerClick(state.data);
    }
    if (state.hovered.get()) {
        if (auto* exit = FindHandler<IPointerExitHandler>(state.hovered.get())) exit->OnPointerExit(state.data);
    }
    state.live = false;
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

void EventSystem::Enable() {
    static const bool hooked = [] {
        // the fingers of the frame are applied before the events are sent
        (void)Input::touchCount();
        Runtime::AddHook(FramePhase::FrameStart, &EventSystem::Process);
        return true;
    }();
    (void)hooked;
}

void EventSystem::Process() {
    static std::vector<GameObject*> hits;
    std::vector<FingerState>& fingers = Fingers();
    for (const Touch& touch : Input::touches()) {
        FingerState* state = nullptr;
        for (FingerState& f : fingers) {
            if (f.live && f.fingerId == touch.fingerId) state = &f;
        }
        if (!state && touch.phase != TouchPhase::Began) continue;
        if (!state) {
            for (FingerState& f : fingers) {
                if (!f.live) state = &f;
            }
            if (!state) state = &fingers.emplace_back();
            *state = FingerState{};
            state->fingerId = touch.fingerId;
            state->live = true;
            state->data.fingerId = touch.fingerId;
            state->data.pressPosition = touch.position;
        }
        PointerEventData& data = state->data;
        data.position = touch.position;
        data.delta = touch.deltaPosition;
        RaycastAll(touch.position, hits);
        GameObject* top = hits.empty() ? nullptr : hits.front();
        if (touch.phase == TouchPhase::Began) {
            Hover(*state, top);
            GameObject* owner = nullptr;
            if (auto* down = FindHandler<IPointerDownHandler>(top, &owner)) {
                down->OnPointerDown(data);
            } else {
                FindHandler<IPointerClickHandler>(top, &owner);
            }
            state->pressed = owner;
            data.pressed = owner;
            GameObject* dragOwner = nullptr;
            FindHandler<IDragHandler>(top, &dragOwner);
            state->dragged = dragOwner;
            continue;
        }
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            Hover(*state, top);
            if (!state->dragging && state->dragged.get() &&
                (touch.position - data.pressPosition).magnitude() >= dragThreshold_) {
                state->dragging = true;
                data.dragging = true;
                if (auto* drag = FindHandler<IDragHandler>(state->dragged.get())) drag->OnBeginDrag(data);
                // a drag taken by another object ends the press: no click follows
                if (state->pressed.get() && state->pressed.get() != state->dragged.get()) {
                    if (auto* up = FindHandler<IPointerUpHandler>(state->pressed.get())) up->OnPointerUp(data);
                    state->pressed = nullptr;
                    data.pressed = nullptr;
                }
            }
            if (state->dragging && touch.phase == TouchPhase::Moved) {
                if (auto* drag = FindHandler<IDragHandler>(state->dragged.get())) drag->OnDrag(data);
            }
            continue;
        }
        if (touch.phase == TouchPhase::Ended) {
            if (top != state->hovered.get()) Hover(*state, top);
            Release(*state, true);
        } else {
            Release(*state, false);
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

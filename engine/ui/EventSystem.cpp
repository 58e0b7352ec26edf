/*
 * Follows each finger from touch to release and sends pointer events to the UI under it. Process
 * keeps a FingerState per live finger, casts at its position and takes the first hit as the top
 * object; Send then climbs from there to the nearest object with a fitting handler. The press,
 * drag and hover targets are held as Refs between events, because a handler may destroy them.
 * Process runs each frame once Enable has hooked it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>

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
    // Written as a negated comparison so that a NaN size is refused as well.
    if (!(root.width > 0.0f) || !(root.height > 0.0f)) return false;
    // The screen fraction is carried over to the root rectangle: at x 480 of 1920, a root from
    // -640 with width 1280 gives -640 + 0.25 * 1280 = -320.
    local = {root.x + screen.x / static_cast<float>(Screen::width()) * root.width,
             root.y + screen.y / static_cast<float>(Screen::height()) * root.height};
    return true;
}

// The point goes through world space because the image and each mask have their own local space;
// testing there keeps rotated and scaled rectangles exact. Edges count as inside.
bool Holds(const Image& image, const Canvas& canvas, const Vector2& canvasPoint) {
    const auto* rect = image.GetComponent<RectTransform>();
    if (!rect) return false;
    const Vector3 world = canvas.transform()->TransformPoint(Vector3(canvasPoint.x, canvasPoint.y, 0.0f));
    const Vector2 p = image.transform()->InverseTransformPoint(world);
    const Rect r = rect->rect();
    if (!(p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height)) return false;
    // Starts at the parent, so a mask does not clip an image on its own object. The point must lie
    // inside all enabled masks above.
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

// The plain overload wins over the template for drag handlers, so one that declines the drag is
// passed over and the search climbs on. Handlers of other kinds are accepted.
bool Takes(const IDragHandler& handler) { return handler.TakesDrag(); }
template <class H>
bool Takes(const H&) {
    return true;
}

// The nearest object, from `from` up through its ancestors, with an enabled component taking
// events of H; its handlers (at most kMaxHandlers, in component order) go to `handlers`.
constexpr std::size_t kMaxHandlers = 8;
template <class H>
GameObject* FindHandlers(GameObject* from, std::array<H*, kMaxHandlers>* handlers = nullptr, std::size_t* count = nullptr) {
    for (Transform* node = from ? from->transform() : nullptr; node; node = node->parent()) {
        std::size_t found = 0;
        for (const auto& component : node->gameObject()->components()) {
            auto* handler = dynamic_cast<H*>(component.get());
            if (!handler || !Takes(*handler)) continue;
            // Only a Behaviour has an enabled flag to check; other components count as enabled.
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->enabled()) continue;
            if (handlers && found < kMaxHandlers) (*handlers)[found] = handler;
            ++found;
        }
        if (found > 0) {
            // found keeps counting past the array's size, so it is capped here to keep the loop in
            // Send within bounds. Handlers beyond the eighth get no event.
            if (count) *count = std::min(found, kMaxHandlers);
            return node->gameObject();
        }
    }
    if (count) *count = 0;
    return nullptr;
}

// Sends the event to every handler of the nearest object taking it; that object, or nullptr.
// The handlers are gathered first: a handler may change the components it is sent from.
template <class H>
GameObject* Send(GameObject* from, void (H::*event)(const PointerEventData&), const PointerEventData& data) {
    std::array<H*, kMaxHandlers> handlers{};
    std::size_t count = 0;
    GameObject* owner = FindHandlers<H>(from, &handlers, &count);
    for (std::size_t i = 0; i < count; ++i) (handlers[i]->*event)(data);
    return owner;
}

struct FingerState {
    int fingerId = 0;
    PointerEventData data;
    Ref<GameObject> pressed;  // the press target
    Ref<GameObject> dragged;  // the drag target
    Ref<GameObject> hovered;  // the object under the finger (enter/exit)
    bool dragging = false;
    // A released slot is marked not live and reused for a later finger, so it stays in the list.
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
    // Compares the objects hit, not their handlers: sliding between two images under one button
    // sends that button an exit and then an enter.
    if (before == now) return;
    Send(before, &IPointerExitHandler::OnPointerExit, state.data);
    // Stored between the two events, so the new object is already recorded when its enter handler
    // runs.
    state.hovered = now;
    Send(now, &IPointerEnterHandler::OnPointerEnter, state.data);
}

// Ends a finger in a fixed order: up, end of drag, click, exit. The Refs are read again before
// each send, since an earlier handler may have destroyed the object.
void Release(FingerState& state, bool click) {
    GameObject* top = state.hovered.get();
    if (GameObject* pressed = state.pressed.get()) {
        Send(pressed, &IPointerUpHandler::OnPointerUp, state.data);
    }
    if (state.dragging) Send(state.dragged.get(), &IDragHandler::OnEndDrag, state.data);
    // A click needs the press and the lift to lead to the same object: pressing on one button and
    // lifting on another sends the first an up and neither a click.
    if (click && state.pressed.get() && FindHandlers<IPointerClickHandler>(top) == state.pressed.get()) {
        Send(top, &IPointerClickHandler::OnPointerClick, state.data);
    }
    if (state.hovered.get()) Send(state.hovered.get(), &IPointerExitHandler::OnPointerExit, state.data);
    state.live = false;
}

}  // namespace

void EventSystem::RaycastAll(const Vector2& screenPosition, std::vector<GameObject*>& hits) {
    hits.clear();
    // reused: a ray cast may run every frame
    static std::vector<Canvas*> canvases;
    // Both lists are shared between calls, which works because no event is sent while they are
    // being walked.
    static std::vector<Image*> images;
    ObjectRegistry::Get().FindObjectsOfType<Canvas>(canvases, false);
    std::reverse(canvases.begin(), canvases.end());  // of equal order, the later drawn is on top
    // The sort has to be stable to keep the reversed order among canvases of equal sorting order.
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
            // An image in a group that lets touches through is skipped, so whatever lies behind it
            // can become the first hit.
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
        // A finger whose start was not seen is ignored. After a reset clears the list, a finger
        // still down sends nothing until it begins again.
        if (!state && touch.phase != TouchPhase::Began) continue;
        if (!state) {
            for (FingerState& f : fingers) {
                if (!f.live) state = &f;
            }
            // The list grows only when no slot is free. Growing can move the slots, so a pointer
            // to one is looked up afresh for each touch.
            if (!state) state = &fingers.emplace_back();
            *state = FingerState{};
            state->fingerId = touch.fingerId;
            state->live = true;
            state->data.fingerId = touch.fingerId;
            // Stays fixed for the whole touch, as the drag distance is measured from it.
            state->data.pressPosition = touch.position;
        }
        PointerEventData& data = state->data;
        data.position = touch.position;
        data.delta = touch.deltaPosition;
        // Cast in every phase, even for a resting finger, so the hover follows UI that moves or
        // appears beneath it.
        RaycastAll(touch.position, hits);
        GameObject* top = hits.empty() ? nullptr : hits.front();
        if (touch.phase == TouchPhase::Began) {
            Hover(*state, top);
            GameObject* owner = Send(top, &IPointerDownHandler::OnPointerDown, data);
            // An object that handles clicks but not presses still becomes the press target,
            // without which Release would send it no click.
            if (!owner) owner = FindHandlers<IPointerClickHandler>(top);
            state->pressed = owner;
            data.pressed = owner;
            // The drag target is chosen at the start and kept, so a drag goes on when the finger
            // leaves the object.
            state->dragged = FindHandlers<IDragHandler>(top);
            continue;
        }
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            Hover(*state, top);
            // The distance is the total from the press point, so slow drags count too: with a
            // threshold of 10, moves of 4 in one direction start the drag on the third, at 12.
            if (!state->dragging && state->dragged.get() &&
                (touch.position - data.pressPosition).magnitude() >= dragThreshold_) {
                state->dragging = true;
                data.dragging = true;
                Send(state->dragged.get(), &IDragHandler::OnBeginDrag, data);
                // a drag taken by another object ends the press: no click follows
                if (state->pressed.get() && state->pressed.get() != state->dragged.get()) {
                    Send(state->pressed.get(), &IPointerUpHandler::OnPointerUp, data);
                    // Cleared so that Release sends neither a second up nor a click. A drag taken
                    // by the pressed object itself keeps its press.
                    state->pressed = nullptr;
                    data.pressed = nullptr;
                }
            }
            // The first OnDrag can follow OnBeginDrag in the same frame; a resting finger sends
            // none.
            if (state->dragging && touch.phase == TouchPhase::Moved) {
                Send(state->dragged.get(), &IDragHandler::OnDrag, data);
            }
            continue;
        }
        if (touch.phase == TouchPhase::Ended) {
            // Release takes the hovered object as the lift point, so it must be current before the
            // click is decided.
            if (top != state->hovered.get()) Hover(*state, top);
            Release(*state, true);
        } else {
            // A touch that ends in another way, such as being cancelled, still gets its up, end of
            // drag and exit, but no click.
            Release(*state, false);
        }
    }
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    // Separate from the list in Process, so a handler may call this while Process is at work
    // without changing its hits.
    static std::vector<GameObject*> hits;
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId != fingerId) continue;
        RaycastAll(touch.position, hits);
        return !hits.empty();
    }
    return false;
}

}  // namespace engine

#pragma once
// The pointer events the EventSystem sends to UI components. A component takes an event by
// deriving from its handler; an event goes to the nearest object, from the one under the
// finger up through its ancestors, that has a component taking it.
//
// Every handler of that object gets the event (a button and an event trigger on one object
// both see the press).
//
// Per finger: down on the press target, up on it when the finger lifts (or is taken away),
// click when it lifts over the same target; a drag starts once the finger moved more than
// dragThreshold pixels, and a drag taken by another object than the press target (a list
// under a button) cancels the click. Enter and exit follow the object under the finger.

#include "engine/base/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 pressPosition;  // where the finger went down
    Vector2 delta;          // moved since the last frame
    GameObject* pressed = nullptr;
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
    // Whether this handler takes drags now; one that does not lets them pass to the objects
    // above it (a list under a button that only listens to presses).
    virtual bool TakesDrag() const { return true; }
};

}  // namespace engine

#pragma once
// EventTrigger: pointer events to callbacks, chosen by the kind of event. It takes every
// pointer event the event system sends its object (beside any button or toggle there), and
// takes drags only while it has a drag callback, so a trigger listening to presses inside a
// scroll view leaves the dragging to the list.
//
// Callbacks of one kind run in the order they were added. A callback may add or clear
// callbacks, or destroy the trigger's object: the ones added run from the next event on.

#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IDragHandler {
public:
    using Callback = std::function<void(const PointerEventData&)>;

    void Add(EventTriggerType type, Callback callback);
    void Clear() { entries_.clear(); }
    int CountOf(EventTriggerType type) const;

    void OnPointerDown(const PointerEventData& event) override { Run(EventTriggerType::PointerDown, event); }
    void OnPointerUp(const PointerEventData& event) override { Run(EventTriggerType::PointerUp, event); }
    void OnPointerClick(const PointerEventData& event) override { Run(EventTriggerType::PointerClick, event); }
    void OnPointerEnter(const PointerEventData& event) override { Run(EventTriggerType::PointerEnter, event); }
    void OnPointerExit(const PointerEventData& event) override { Run(EventTriggerType::PointerExit, event); }
    void OnBeginDrag(const PointerEventData& event) override { Run(EventTriggerType::BeginDrag, event); }
    void OnDrag(const PointerEventData& event) override { Run(EventTriggerType::Drag, event); }
    void OnEndDrag(const PointerEventData& event) override { Run(EventTriggerType::EndDrag, event); }
    bool TakesDrag() const override;

private:
    struct Entry {
        EventTriggerType type;
        Callback callback;
    };

    void Run(EventTriggerType type, const PointerEventData& event);

    std::vector<Entry> entries_;
};

}  // namespace engine

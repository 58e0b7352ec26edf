/*
 * Keeps a trigger's callbacks in one list in the order added and, for each event, runs the entries
 * of that kind.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine {

void EventTrigger::Add(EventTriggerType type, Callback callback) {
    // An empty callback is dropped here, since calling an empty std::function throws.
    if (callback) entries_.push_back({type, std::move(callback)});
}

int EventTrigger::CountOf(EventTriggerType type) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.type == type; }));
}

bool EventTrigger::TakesDrag() const {
    return CountOf(EventTriggerType::BeginDrag) + CountOf(EventTriggerType::Drag) + CountOf(EventTriggerType::EndDrag) > 0;
}

void EventTrigger::Run(EventTriggerType type, const PointerEventData& event) {
    // the entries may change under a callback: only those present when the event came run
    for (std::size_t i = 0, count = entries_.size(); i < count && i < entries_.size(); ++i) {
        if (entries_[i].type != type) continue;
        // The copy keeps the function alive while it runs, even if it clears the entries or adds
        // one that reallocates the vector.
        const Callback callback = entries_[i].callback;
        callback(event);
    }
}

}  // namespace engine

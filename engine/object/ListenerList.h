#pragma once
// ListenerList<Args...>: an ordered list of callbacks for one event, each removable on its own.
//
// Callers may rely on:
// - Call runs the listeners in the order they were added.
// - Add gives a ListenerHandle unique in the process; Remove(handle) takes that listener off.
// - A listener added with an owner (an engine object, usually the component that listens)
//   runs only while the owner lives, in the life it had when it was added: once the owner is
//   destroyed, or its object is given back to a pool (GameObject::NextGeneration), the
//   listener is skipped and dropped. A list that outlives a scene so never calls into an
//   object that went with it. RemoveOwner takes every listener of that owner off at once.
// - A listener may add or remove listeners (itself included) while the event runs: a
//   removed one that has not run yet does not run; one added meanwhile runs from the next
//   Call on.
// Main thread only.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

namespace listener_detail {
inline std::uint64_t lastId = 0;
}  // namespace listener_detail

// Names one added listener; the default handle names none.
struct ListenerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(ListenerHandle, ListenerHandle) = default;
};

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // a listener until it is removed
    ListenerHandle Add(Listener listener) { return Insert(std::move(listener), nullptr); }
    // a listener while owner lives (see above); owner must not be null
    ListenerHandle Add(const Object* owner, Listener listener) {
        assert(owner != nullptr && "an owned listener needs its owner");
        return Insert(std::move(listener), owner);
    }

    // false when the handle names no listener of this list
    bool Remove(ListenerHandle handle) {
        bool removed = false;
        for (auto& entry : entries_) {
            if (entry->live && entry->id == handle.id) {
                entry->live = false;
                removed = true;
                break;
            }
        }
        Settle();
        return removed;
    }
    // the number of listeners of that owner taken off
    int RemoveOwner(const Object* owner) {
        int removed = 0;
        for (auto& entry : entries_) {
            if (entry->live && entry->owned && entry->owner.get() == owner) {
                entry->live = false;
                ++removed;
            }
        }
        Settle();
        return removed;
    }
    void Clear() {
        for (auto& entry : entries_) entry->live = false;
        Settle();
    }

    void Call(Args... args) {
        ++depth_;
        // entries added while running wait for the next call; entries keep their address
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            Entry& entry = *entries_[i];
            if (!entry.live) continue;
            if (!OwnerLives(entry)) {
                entry.live = false;
                continue;
            }
            entry.listener(args...);
        }
        --depth_;
        Settle();
    }

    // listeners that would run (an owned one whose owner is gone no longer counts)
    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& entry : entries_) {
            if (entry->live && OwnerLives(*entry)) ++count;
        }
        return count;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        std::uint64_t id = 0;
        Listener listener;
        Ref<const Object> owner;
        // the owner's object and its life then, for an owner that is a game object or a component
        Ref<const GameObject> host;
        std::uint32_t generation = 0;
        bool owned = false;
        bool live = true;
    };

    static bool OwnerLives(const Entry& entry) {
        if (!entry.owned) return true;
        if (!entry.owner) return false;
        return entry.host.IsUnset() || (entry.host && entry.host->generation() == entry.generation);
    }

    ListenerHandle Insert(Listener listener, const Object* owner) {
        auto entry = std::make_unique<Entry>();
        entry->id = ++listener_detail::lastId;
        entry->listener = std::move(listener);
        entry->owner = owner;
        entry->owned = owner != nullptr;
        const auto* host = dynamic_cast<const GameObject*>(owner);
        if (const auto* component = dynamic_cast<const Component*>(owner)) host = component->gameObject();
        if (host) {
            entry->host = host;
            entry->generation = host->generation();
        }
        const ListenerHandle handle{entry->id};
        entries_.push_back(std::move(entry));
        return handle;
    }
    // A running listener may take itself off: removed entries (and their callables) go only
    // once no call is running.
    void Settle() {
        if (depth_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->live; });
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace engine

#pragma once
// Ref<T>: a reference to an engine object that reads as absent once the object has been
// destroyed, even while the Ref is still held (the "exists" test the game relies on).
//
// Callers may rely on:
// - A Ref never dangles: after the object is destroyed, get() is nullptr and the Ref is false.
// - A Ref that was never given an object is "unset" (IsUnset()); one whose object died is not.
//   Cache slots that must be filled only once use that difference.
// - Refs count as references for Resources::UnloadUnusedAssets.
// Main thread only; T may be an incomplete type where a Ref is only stored or copied.

#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

// The liveness cell shared by an object and every Ref to it. Engine-internal.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t refs = 0;

    static void Retain(ObjectSlot* slot) {
        if (slot) ++slot->refs;
    }
    // Frees the cell with its last holder. Inline: most releases are of an unset or moved-from
    // Ref, whose test the compiler then settles where it is made.
    static void Release(ObjectSlot* slot) {
        if (slot && --slot->refs == 0) Free(slot);
    }

private:
    static void Free(ObjectSlot* slot);
};

ObjectSlot* SlotOf(const Object* object);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, so a Ref can be cleared with = nullptr
    Ref(T* object)          // NOLINT: implicit, so a raw engine pointer is stored as a Ref
        : slot_(object ? SlotOf(object) : nullptr), ptr_(object) {
        ObjectSlot::Retain(slot_);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)  // NOLINT: implicit upcast
        : slot_(other.slot_), ptr_(other.ptr_) {
        ObjectSlot::Retain(slot_);
    }
    Ref(const Ref& other) : slot_(other.slot_), ptr_(other.ptr_) { ObjectSlot::Retain(slot_); }
    Ref(Ref&& other) noexcept : slot_(other.slot_), ptr_(other.ptr_) {
        other.slot_ = nullptr;
        other.ptr_ = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            ObjectSlot::Retain(other.slot_);
            ObjectSlot::Release(slot_);
            slot_ = other.slot_;
            ptr_ = other.ptr_;
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            ObjectSlot::Release(slot_);
            slot_ = other.slot_;
            ptr_ = other.ptr_;
            other.slot_ = nullptr;
            other.ptr_ = nullptr;
        }
        return *this;
    }
    ~Ref() { ObjectSlot::Release(slot_); }

    // The object while it lives, else nullptr.
    T* get() const { return slot_ && slot_->object ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    // True only when no object was ever stored (or the Ref was reset to nullptr).
    bool IsUnset() const { return slot_ == nullptr; }
    void Reset() { *this = Ref(); }

    // Comparisons follow the liveness test: two Refs to destroyed objects both equal nullptr.
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator!=(const Ref& a, std::nullptr_t) { return a.get() != nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    template <class U>
    bool operator!=(const Ref<U>& other) const { return get() != other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator!=(const T* other) const { return get() != other; }

private:
    template <class U>
    friend class Ref;

    ObjectSlot* slot_ = nullptr;
    T* ptr_ = nullptr;
};

}  // namespace engine

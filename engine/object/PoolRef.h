#pragma once
// PoolRef<T>: a Ref that also reads as absent once its object has begun a new life, as a
// pooled copy does each time it is given back to its pool. A projectile's recorded victim,
// a target or a dialog's box kept as a PoolRef cannot mistake the copy's next use for the
// one it saw.
//
// Callers may rely on:
// - Everything Ref promises (absent once destroyed; unset until given an object).
// - Absent from the moment the object's GameObject::NextGeneration runs (the pool runs it on
//   give-back), and for good: handing the copy out again does not bring it back. A PoolRef
//   taken after that sees the new life.
// T is GameObject or a component type; main thread only.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

template <class T>
class PoolRef {
public:
    PoolRef() = default;
    PoolRef(std::nullptr_t) {}  // NOLINT: implicit, as Ref
    PoolRef(T* object)          // NOLINT: implicit, as Ref
        : ref_(object), generation_(object ? GenerationOf(object) : 0) {}

    // The object while it lives in the life it was taken in, else nullptr.
    T* get() const {
        T* object = ref_.get();
        return object && GenerationOf(object) == generation_ ? object : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    bool IsUnset() const { return ref_.IsUnset(); }
    void Reset() { *this = PoolRef(); }

    friend bool operator==(const PoolRef& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator!=(const PoolRef& a, std::nullptr_t) { return a.get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    bool operator!=(const T* other) const { return get() != other; }

private:
    static std::uint32_t GenerationOf(const T* object) {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return object->generation();
        } else {
            return object->gameObject()->generation();
        }
    }

    Ref<T> ref_;
    std::uint32_t generation_ = 0;
};

}  // namespace engine

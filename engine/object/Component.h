#pragma once
// Component: a part of a game object (a transform, a behaviour, a renderer...).
// A component belongs to exactly one game object for its whole life; gameObject() and
// transform() stay valid while the component lives (and until the end of the frame in which
// it was destroyed).

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;
class TriggerListener;

class Component : public Object {
public:
    // Components come from an arena of their own (engine/base/BlockArena.h) in the order they
    // are made: the ones a frame walks (behaviours, transforms) sit side by side, on large pages.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t) { return operator new(size); }
    static void operator delete(void* block, std::size_t size) noexcept;
    static void operator delete(void* block, std::size_t size, std::align_val_t) noexcept { operator delete(block, size); }

    GameObject* gameObject() const { return gameObject_; }
    // Kept on the component itself: behaviours reach their transform every frame, and going
    // through the game object costs a second cache miss per call once objects outgrow the cache.
    Transform* transform() const { return transform_; }

    // The game object's name and tag; setting the name renames the game object.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // look-ups on the owning game object
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    // This component as a trigger receiver, none when it is not one. Looked up once: the
    // contacts ask it for every component of both objects at every physics step.
    TriggerListener* AsTriggerListener() const;

protected:
    Component();

private:
    friend class Behaviour;
    friend class GameObject;
    friend class ObjectRegistry;
    friend class Transform;

    // Engine-internal: Transform::SetParent calls these on every component of its object
    // around a change of parent (before the activation hooks run), so a component whose
    // values are measured in its parent can keep them.
    virtual void OnBeforeParentChange() {}
    virtual void OnParentChanged(bool worldPositionStays) { (void)worldPositionStays; }
    // Whether class T has either hook of its own. Named from here, a hook T does not override
    // is Component's own; one T overrides out of reach counts as its own too.
    template <class T>
    static constexpr bool OwnParentHooks() {
        return !requires {
            requires std::is_same_v<decltype(&T::OnBeforeParentChange), void (Component::*)()>;
            requires std::is_same_v<decltype(&T::OnParentChanged), void (Component::*)(bool)>;
        };
    }

    // first: right after Object's fields, in the first cache line of a line-aligned component
    Transform* transform_ = nullptr;  // the game object's, which never changes
    GameObject* gameObject_ = nullptr;
    mutable TriggerListener* triggerListener_ = nullptr;
    mutable bool triggerListenerKnown_ = false;
    // Set by Behaviour's constructor: the life cycle tells behaviours apart by it, with no cast
    // per component each time an object is activated, deactivated or destroyed.
    bool isBehaviour_ = false;
};

}  // namespace engine

// The look-up templates are defined with GameObject.
#include "engine/object/GameObject.h"

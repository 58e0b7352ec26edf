#pragma once
// GameObject: a named node of the scene with a transform and components.
//
// Ownership: the object registry owns every game object; a game object owns its components.
// Make one with GameObject::Create or by instantiating a template; end it with
// Object::Destroy / DestroyImmediate.
//
// Callers may rely on:
// - activeSelf() is the object's own flag; activeInHierarchy() also needs every ancestor on.
// - SetActive runs the hooks at once: objects turning active run Awake (first time only)
//   then OnEnable per behaviour; objects turning inactive run OnDisable and lose their routines.
// - AddComponent on a live, active object runs Awake and OnEnable before it returns; during a
//   template or scene build the hooks wait until the build ends.
// - Component look-ups walk components in the order they were added; children in their order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

class Behaviour;
class Component;
class Transform;
namespace detail {
template <class T>
void NoteFrameHooks(T& behaviour);  // engine/object/Behaviour.h
}

class GameObject final : public Object {
public:
    // A new root object with a transform, in the active scene (or in the scene being built).
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;
    // from an arena of their own, apart from their components (engine/base/BlockArena.h)
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    Transform* transform() const { return transform_; }

    // activation
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // tag and layer
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // scene membership
    Scene scene() const { return Scene(sceneHandle_); }

    // pooled identity: counts the lives of a reused object (see PoolRef.h)
    std::uint32_t generation() const { return generation_; }
    // Ends this life: every PoolRef to the object or its components taken before reads as absent.
    void NextGeneration() { ++generation_; }

    // components
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // This object and its descendants, depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object and its ancestors; inactive ones only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Counts the changes of the component set (one added or destroyed; enabling is none), so
    // that what a cache derived from the components holds while the count stays; it may wrap.
    std::uint32_t componentChanges() const { return componentChanges_; }
    // Whether a component with hooks of its own around a change of parent (a RectTransform)
    // was ever added; when not, a re-parent runs no component code of this object.
    bool hasParentHooks() const { return parentHooks_; }

private:
    friend class ObjectRegistry;
    friend class RoutineScheduler;
    friend class Transform;

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    T* FindOwn() const;
    template <class T>
    T* FindInChildren(bool includeInactive) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    // hierarchy steps for the look-ups, kept out of line so this header needs no Transform
    int ChildCount() const;
    GameObject* ChildAt(int index) const;
    GameObject* ParentObject() const;

    std::vector<std::unique_ptr<Component>> components_;
    // its behaviours in component order, the destroyed ones until the registry frees them:
    // activation walks these, not the transform and the other components
    std::vector<Behaviour*> behaviours_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    // false while a template or scene build holds this object's hooks back
    bool hooksLive_ = true;
    bool destroying_ = false;
    bool parentHooks_ = false;
    std::size_t registryIndex_ = 0;
    std::uint32_t generation_ = 0;
    std::uint32_t componentChanges_ = 0;
};


template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    static_assert(!std::is_same_v<T, Transform>, "every game object already has its transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) detail::NoteFrameHooks(*component);
    if constexpr (Component::OwnParentHooks<T>()) parentHooks_ = true;
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::FindOwn() const {
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    return FindOwn<T>();
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
}

template <class T>
T* GameObject::FindInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = FindOwn<T>()) return own;
    for (int i = 0, count = ChildCount(); i < count; ++i) {
        if (T* found = ChildAt(i)->template FindInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(includeInactive);
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    for (int i = 0, count = ChildCount(); i < count; ++i) {
        ChildAt(i)->template CollectInChildren<T>(out, includeInactive);
    }
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* owner = this; owner; owner = owner->ParentObject()) {
        if (!includeInactive && !owner->activeInHierarchy_) continue;
        if (T* found = owner->FindOwn<T>()) return found;
    }
    return nullptr;
}

// Component look-ups forward to the owning object.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
void Component::GetComponents(std::vector<T*>& out) const {
    gameObject_->GetComponents<T>(out);
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    gameObject_->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine

#include "engine/object/Transform.h"

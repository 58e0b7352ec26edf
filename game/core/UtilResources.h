#pragma once
// Templates and instances, activation, component and child look-ups with cache slots, and
// routines run one after another: the one way every subsystem makes template instances
// (singletons, windows, map and character loaders) and switches objects on and off.
//
// "Null" for an engine object is the engine's liveness test: nullptr, or a Ref whose object
// was destroyed. A cache slot is a Ref owned by the caller; the look-ups fill it on first use.
// Main thread only; nothing here keeps state between calls.

#include <cassert>
#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Routine.h"

namespace Util {

namespace detail {
template <class T>
T* Raw(T* object) {
    return object;
}
template <class T>
T* Raw(const engine::Ref<T>& object) {
    return object.get();
}
engine::GameObject* Place(engine::GameObject* copy, engine::Transform* parent, bool active, bool reset);
}  // namespace detail

// ---- templates and instances

// The asset of type T at path, or nullptr when the store has none.
template <class T>
T* LoadPrefab(std::string_view path) {
    return engine::Resources::Load<T>(path);
}

// A new instance of the template; nullptr for a null template or when the runtime is not running.
engine::GameObject* LoadResource(const engine::Template* prefab);
// The same, giving the instance's root component T (nullptr when the root lacks it; the copy
// is then not kept).
template <class T>
T* LoadResource(const engine::Template* prefab) {
    engine::GameObject* copy = LoadResource(prefab);
    if (!copy) return nullptr;
    T* component = copy->GetComponent<T>();
    if (!component) engine::DestroyImmediate(copy);
    return component;
}

// Loads the template at path and instantiates it; puts the copy under parent keeping its world
// placement; with reset, local position (0, 0, 0) and local scale (1, 1, 1) (rotation kept);
// then sets its active flag to active. nullptr when the path has no template (nothing is made).
engine::GameObject* LoadResource(std::string_view path, engine::Transform* parent, bool active, bool reset);
template <class T>
T* LoadResource(std::string_view path, engine::Transform* parent, bool active, bool reset) {
    T* component = LoadResource<T>(LoadPrefab<engine::Template>(path));
    if (component) detail::Place(component->gameObject(), parent, active, reset);
    return component;
}

// Destroys the object at the end of the frame while the runtime runs, at once otherwise.
void Destroy(engine::GameObject* go);
// Destroys the component's whole object (not the component alone); comp must exist.
void Destroy(engine::Component* comp);

// ---- activation

// Sets the object's own active flag, only when the target is not null and the flag differs.
void SetActive(engine::GameObject* go, bool value);
void SetActive(engine::Component* com, bool value);
template <class T>
void SetActive(const engine::Ref<T>& target, bool value) {
    SetActive(target.get(), value);
}
// Each element in order (the array itself must exist; null elements are skipped).
template <std::ranges::range Items>
    requires(!std::convertible_to<Items, engine::GameObject*> && !std::convertible_to<Items, engine::Component*>)
void SetActive(const Items& items, bool value) {
    for (const auto& item : items) SetActive(detail::Raw(item), value);
}

// The object's own flag (not whether its parents are active); false for null.
bool IsActive(const engine::GameObject* go);
bool IsActive(const engine::Component* com);
template <class T>
bool IsActive(const engine::Ref<T>& target) {
    return IsActive(target.get());
}

// Sets the enabled flag of every element; each must exist.
template <std::ranges::range Items>
void SetEnable(const Items& items, bool enabled) {
    for (const auto& item : items) {
        engine::Behaviour* behaviour = detail::Raw(item);
        assert(behaviour && "SetEnable: every element must exist");
        if (behaviour) behaviour->SetEnabled(enabled);
    }
}

// ---- look-ups with cache slots

// When the start object is not null and the slot was never filled, fills it with the start
// object's component T. Returns what the slot holds (a slot once filled is not refilled, even
// when its object is destroyed later).
template <class T>
T* GetComponent(engine::GameObject* go, engine::Ref<T>& slot) {
    if (go && !go->IsDestroyed() && slot.IsUnset()) slot = go->GetComponent<T>();
    return slot.get();
}
template <class T>
T* GetComponent(engine::Component* com, engine::Ref<T>& slot) {
    return GetComponent<T>(com && !com->IsDestroyed() ? com->gameObject() : nullptr, slot);
}
// As GetComponent, searching the object and its descendants, inactive ones included.
template <class T>
T* GetComponentInChildren(engine::GameObject* go, engine::Ref<T>& slot) {
    if (go && !go->IsDestroyed() && slot.IsUnset()) slot = go->GetComponentInChildren<T>(true);
    return slot.get();
}
template <class T>
T* GetComponentInChildren(engine::Component* com, engine::Ref<T>& slot) {
    return GetComponentInChildren<T>(com && !com->IsDestroyed() ? com->gameObject() : nullptr, slot);
}
// As GetComponent, searching the object and its ancestors, active ones only.
template <class T>
T* GetComponentInParent(engine::Component* com, engine::Ref<T>& slot) {
    if (com && !com->IsDestroyed() && slot.IsUnset()) slot = com->gameObject()->GetComponentInParent<T>();
    return slot.get();
}

// When trans is not null and the slot is null (never filled, or its object destroyed), fills
// it with the child at the "/"-separated path below trans (null if none). Returns the slot.
engine::Transform* Find(engine::Transform* trans, std::string_view path, engine::Ref<engine::Transform>& target);
// Depth first below trans (not trans itself): each child is tested by exact name before its
// own descendants; the first match, or nullptr (also for a null trans).
engine::Transform* FindName(engine::Transform* trans, std::string_view name);

// ---- routines

// A routine that starts each routine on mono in turn, each once the previous one has ended,
// and ends after the last. Start it on mono itself.
engine::Routine _StartArrayCoroutine(engine::Behaviour* mono, std::vector<engine::Routine> routines);
// Stops the running routine co of owner when both exist.
void StopCroutine(engine::Behaviour* owner, const engine::Coroutine& co);

}  // namespace Util

#pragma once
// The object model's free operations: instantiate templates, destroy, keep across scene
// loads, find loaded objects by type.
//
// Callers may rely on:
// - Instantiate builds the template's tree and, for an active template, runs Awake then
//   OnEnable on its behaviours before it returns (Start waits for the next Update phase).
//   Inside a template builder or a scene builder the hooks wait, as for every object of
//   that build, until the outer build ends. The copy is named "<template name>(Clone)". It gives nullptr for a null template, when
//   the runtime is not running, or when the copy destroyed itself at once from its own Awake.
// - Find* see every loaded object, those whose Awake is running included, in the order the
//   components were added; inactive objects only with includeInactive. Objects being
//   destroyed are not found. A look-up costs the number of components of that type.

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Template.h"

namespace engine {

GameObject* Instantiate(const Template* original, Transform* parent = nullptr);

// The copy's component T on its root (nullptr when it has none).
template <class T>
T* Instantiate(const Template* original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

inline void Destroy(Object* object) { Object::Destroy(object); }
inline void DestroyImmediate(Object* object) { Object::DestroyImmediate(object); }

// Moves a root object (and its subtree) out of its scene into the set kept across scene
// loads. A component stands for its object. A child object is refused with a warning.
inline void DontDestroyOnLoad(Object* object) { ObjectRegistry::Get().DontDestroyOnLoad(object); }

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return ObjectRegistry::Get().FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    ObjectRegistry::Get().FindObjectsOfType<T>(found, includeInactive);
    return found;
}

}  // namespace engine

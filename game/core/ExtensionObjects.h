#pragma once
// Object and transform helpers: the single-component add, an object's path for logs and
// look-ups, a layer set on a whole subtree, and a tag test against several tags.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Extension {

// The object's component T, or a new one when it has none.
template <class T>
T* AddSingleComponent(engine::GameObject* go) {
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
}

// The names from the root down to current joined by "/". With parent the root's name is
// included behind a leading "/" ("/Ex/Why/Zed"); without it the root is left out ("Why/Zed"),
// and a root alone gives "" (no path).
std::string GetPath(const engine::Transform* current, bool parent);

// Sets the layer of every descendant of t, depth first; t keeps its own.
void SetChildLayer(engine::Transform* t, int layer);

// Whether the component's tag is any of tags (false for a null component).
bool CompareTag(const engine::Component* comp, std::span<const std::string_view> tags);
bool CompareTag(const engine::Component* comp, std::initializer_list<std::string_view> tags);

}  // namespace Extension

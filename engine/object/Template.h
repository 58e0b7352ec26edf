#pragma once
// Template: what a phone engine keeps as a prefab file, kept here as a C++ builder function
// registered under a resource path ("Prefab/DataManager", "UI/Windows/UIWindowShop").
//
// A builder receives the root object of a fresh instance (named after the template's last
// path part) and builds the tree below it: components, children, values. While it runs no
// hook fires; Instantiate then runs Awake and OnEnable on the active part of the tree.
// Templates are assets of the resource store: load them with Resources::Load<Template>(path)
// and register them with Resources::RegisterTemplate (engine/resources/Resources.h).

#include <functional>
#include <string>

#include "engine/object/Object.h"

namespace engine {

class GameObject;

class Template final : public Object {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder builder);

    const Builder& builder() const { return builder_; }

private:
    Builder builder_;
};

}  // namespace engine

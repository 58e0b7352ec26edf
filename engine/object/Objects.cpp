/*
 * Builds a copy of a template between the registry's BeginBuild and EndBuild, so that hooks wait
 * until the whole tree stands, and hands the root back if it outlived them.
 */
#include "engine/object/Objects.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/object/Transform.h"

namespace engine {

GameObject* Instantiate(const Template* original, Transform* parent) {
    if (!original || original->IsDestroyed()) return nullptr;
    ObjectRegistry& registry = ObjectRegistry::Get();
    if (!registry.running()) return nullptr;
    registry.BeginBuild();
    GameObject* root = GameObject::Create(original->name());
    if (parent) root->transform()->SetParent(parent, false);
    try {
        if (original->builder()) original->builder()(*root);
    } catch (const std::exception& e) {
        Log::Error("template '" + original->name() + "' failed to build: " + e.what());
    }
    root->SetName(original->name() + "(Clone)");
    // The hooks that EndBuild runs may destroy the root; the Ref then gives nullptr where the raw
    // pointer would dangle.
    Ref<GameObject> copy(root);
    registry.EndBuild();
    return copy.get();
}

}  // namespace engine

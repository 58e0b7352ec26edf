/*
 * Allocates game objects from an arena and wires components to them. Changes of activity and new
 * components are recorded on the object first and then reported to the registry. The transform
 * must be attached first, because later components copy its pointer from the object.
 */
#include "engine/object/GameObject.h"

#include <cassert>

#include "engine/base/BlockArena.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Transform.h"

namespace engine {

GameObject* GameObject::Create(std::string name) { return ObjectRegistry::Get().CreateGameObject(std::move(name)); }

namespace {
BlockArena& GameObjects() {
    static BlockArena* objects = new BlockArena();  // never destroyed: objects may be freed during exit
    return *objects;
}
}  // namespace

void* GameObject::operator new(std::size_t size) { return GameObjects().Allocate(size); }

void GameObject::operator delete(void* block, std::size_t size) noexcept { GameObjects().Free(block, size); }

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (IsDestroyed() || activeSelf_ == value) return;
    activeSelf_ = value;
    ObjectRegistry::Get().OnActivityChanged(this);
}

void GameObject::SetLayer(int layer) {
    // A number outside 0..31 leaves the old layer in place.
    if (layer >= 0 && layer < 32) layer_ = layer;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // the first component of every object is its transform (CreateGameObject)
    assert(transform_ || dynamic_cast<Transform*>(raw));
    // While the first component is attached transform_ is still null, so the transform is given
    // itself as its transform.
    raw->transform_ = transform_ ? transform_ : static_cast<Transform*>(raw);
    components_.push_back(std::move(component));
    // The flag comes from Behaviour's constructor, which makes this unchecked downcast valid.
    if (raw->isBehaviour_) behaviours_.push_back(static_cast<Behaviour*>(raw));
    ++componentChanges_;
    ObjectRegistry::Get().IndexComponent(raw);
    // Skipped for the transform itself; later components are reported once they are listed and
    // indexed.
    if (transform_) ObjectRegistry::Get().OnAttached(this, raw);
    return raw;
}

int GameObject::ChildCount() const { return transform_->childCount(); }

GameObject* GameObject::ChildAt(int index) const { return transform_->GetChild(index)->gameObject(); }

GameObject* GameObject::ParentObject() const {
    // A root gives null, which ends the upward walk of GetComponentInParent.
    Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace engine

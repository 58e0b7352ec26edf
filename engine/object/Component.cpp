/*
 * Supplies the storage for components and answers name and tag calls from the owning game object.
 * That owner is set on attachment, so a component's constructor must not use these forwards:
 * gameObject_ is still null there.
 */
#include "engine/object/Component.h"

#include "engine/base/BlockArena.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/TriggerListener.h"

namespace engine {

namespace {
BlockArena& Components() {
    static BlockArena* components = new BlockArena();  // never destroyed: components may be freed during exit
    return *components;
}
}  // namespace

void* Component::operator new(std::size_t size) { return Components().Allocate(size); }

void Component::operator delete(void* block, std::size_t size) noexcept { Components().Free(block, size); }

Component::Component() = default;

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

TriggerListener* Component::AsTriggerListener() const {
    // a component's type never changes after its construction
    if (!triggerListenerKnown_) {
        // A null result is cached too; the separate flag tells "not a listener" from "not asked
        // yet". Asked during construction, this would keep the answer for the part built so far.
        triggerListener_ = dynamic_cast<TriggerListener*>(const_cast<Component*>(this));
        triggerListenerKnown_ = true;
    }
    return triggerListener_;
}

}  // namespace engine

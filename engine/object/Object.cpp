/*
 * Gives each object an id and a slot whose pointer is nulled at death, and forwards destruction to
 * the registry.
 */
#include "engine/object/Object.h"

#include "engine/object/ObjectRegistry.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

void ObjectSlot::Free(ObjectSlot* slot) { delete slot; }

ObjectSlot* SlotOf(const Object* object) { return object->slot_; }

Object::Object(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId++), slot_(new ObjectSlot) {
    slot_->object = this;
    // The object's own count, given up through Release in the destructor.
    slot_->refs = 1;
}

Object::~Object() {
    slot_->object = nullptr;
    ObjectSlot::Release(slot_);
}

void Object::MarkDestroyed() {
    destroyed_ = true;
    // Cleared now, not just in the destructor: the registry frees the memory later, in FreeDead.
    slot_->object = nullptr;
}

void Object::Destroy(Object* object) { ObjectRegistry::Get().Destroy(object); }

void Object::DestroyImmediate(Object* object) { ObjectRegistry::Get().DestroyImmediate(object); }

}  // namespace engine

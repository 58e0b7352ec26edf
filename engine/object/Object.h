#pragma once
// Object: the base of every engine object (game objects, components, assets).
//
// Ownership: game objects belong to the object registry, components to their game object,
// assets to the resource store. Nobody deletes an engine object directly: Destroy defers
// to the end of the frame, DestroyImmediate acts at once. A destroyed object's memory stays
// valid until the end of the frame in which it died, so code running inside it (its own
// hook, its own routine) may go on to its end; Ref<T> tells whether it still lives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // identity
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique among every object made in this run; never reused.
    int GetInstanceID() const { return instanceId_; }
    bool IsDestroyed() const { return destroyed_; }

    // destruction
    // At the end of the current frame while the runtime runs, at once otherwise. Destroying
    // a component removes that component only; destroying a game object removes its subtree.
    static void Destroy(Object* object);
    // At once: OnDisable and OnDestroy run before this returns. Safe for the object whose code
    // is running and for its ancestors.
    static void DestroyImmediate(Object* object);

protected:
    explicit Object(std::string name = {});
    // Marks the object dead for every Ref; engine-internal.
    void MarkDestroyed();

private:
    friend ObjectSlot* SlotOf(const Object* object);
    friend class ObjectRegistry;

    std::string name_;
    int instanceId_;
    bool destroyed_ = false;
    ObjectSlot* slot_;
};

}  // namespace engine

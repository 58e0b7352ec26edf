#pragma once
// Collider: a trigger area on its object, in the x-y plane of the world (z is depth only).
//
// Every collider is a trigger: colliders never push each other, they only report contact.
// While enabled on an active object, a collider belongs to the physics world; at each
// physics step it is moved to its object's transform (position, rotation, scale and
// mirroring of the whole hierarchy), and overlaps with every other collider whose layer
// the collision matrix lets it meet are reported to the TriggerListener components of both
// objects (see TriggerListener.h for the order and timing).
//
// Disabling a collider, deactivating its object (giving it back to a pool) or destroying it
// reports an exit for every collider it was inside, at once and once, before the call that
// caused it returns. Enabling one that already overlaps reports the enter at the next step.
// Two colliders of one object never report each other.
//
// The shape is the subclass's (CircleCollider, BoxCollider, PolygonCollider,
// CapsuleCollider), placed at offset() in the object's local space. A shape setter takes
// effect at once for a collider in the world (which also brings it to its transform).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {

class ShapeBuilder;
class TriggerListener;
struct ColliderShape;
struct LinearMap2;

class Collider : public Behaviour {
public:
    ~Collider() override;

    // the shape's centre in the object's local space
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& value);

    // queries on the shape where the last step or query left it (one that entered the world
    // since the last step: where its object stands at its first read)
    // The world box around the shape (z: the object's depth, no extent); empty when the
    // collider is not in the world.
    Bounds bounds() const;
    bool OverlapPoint(const Vector2& worldPoint) const;
    // whether it takes part in the world now (enabled on an active object)
    bool inWorld() const { return proxy_ >= 0; }

protected:
    Collider();

    void OnEnable() override;
    void OnDisable() override;

    // The shape in local terms, with offset() already applied by the subclass.
    virtual void BuildShape(ShapeBuilder& builder) const = 0;
    // A subclass's setter calls this so the pieces are built again.
    void MarkShapeChanged();

private:
    friend class PhysicsWorld;

    // rebuilds the pieces when the shape or the object's linear map changed
    void RefreshShape(const LinearMap2& map);

    Vector2 offset_;

    // world state, kept by PhysicsWorld
    std::unique_ptr<ColliderShape> shape_;
    // The pieces it had before its last rebuild, and the map they were built for: a pooled
    // shot that enters at one turn and is turned at its first step goes back and forth between
    // two maps, and takes the pieces of the other back from here instead of building them.
    std::unique_ptr<ColliderShape> spare_;
    float depth_ = 0.0f;   // the object's z
    int serial_ = -1;      // order of its last entry into the world, for every deterministic order
    int proxy_ = -1;       // broad-phase id while in the world
    std::size_t slot_ = 0; // place in the world's list
    int contacts_ = 0;     // current contacts it is part of
    std::uint32_t placedFor_ = 0;  // the transform's worldChanges() when last placed
    std::uint32_t shapedFor_ = 0;  // its linearChanges() when the pieces were last checked
    bool placed_ = false;          // placed since it entered the world and its shape last changed
    // what its broad-phase filter was made from: its object's layer, the layers its object's
    // receivers listened to and the world's matrix changes; the receivers were gathered at
    // the object's component changes filterComponents_
    int filterLayer_ = -1;
    std::uint32_t filterListens_ = 0;
    std::uint32_t filterComponents_ = 0;
    std::uint32_t filterMatrix_ = 0;
    // a receiver on its object: the component and the listener it is
    struct Receiver {
        Component* component;
        TriggerListener* listener;
    };
    std::vector<Receiver> listeners_;
    bool filtered_ = false;        // filtered since it entered the world
    bool gathered_ = false;        // listeners_ gathered (at filterComponents_)
    bool shapeDirty_ = true;
};

}  // namespace engine

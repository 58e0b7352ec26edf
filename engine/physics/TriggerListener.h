#pragma once
// TriggerListener: the receiver side of trigger contacts. A component that also derives
// from TriggerListener receives the contacts of every collider on its own game object.
//
// What a listener may rely on:
// - Enter, stay and exit come at the physics step, in this order within a step: every exit,
//   then every enter, then every stay. Within each kind, contacts go in the order of their
//   two colliders (the one that entered the world first leads), and each contact is told to
//   the lower collider's object first, then to the other's. The order is the same on every
//   run of the same scene.
// - Enter comes in the first step of an overlap, stay in every later step while it lasts,
//   exit in the first step without it.
// - An exit also comes, at once, when either collider is disabled, its object deactivated
//   or destroyed; a contact is never exited twice.
// - `other` is the other contact's collider; it lives for the call (during an exit caused by
//   its destruction it is already on its way out: read it, keep no pointer).
// - Listeners are called whatever their own enabled flag; a contact reaches only listeners
//   whose TriggerLayers hold the other collider's layer and whose AcceptsTrigger says yes for
//   it (by default every layer and every collider).
// - Pairs of colliders whose objects have no listener for the other's layer are not sought
//   at all, which is what makes TriggerLayers worth declaring: a crowd of colliders nobody
//   listens to among themselves costs nothing per step. A listener added to an object counts
//   from the next step.
// - A listener may move, enable, disable, create or destroy objects and colliders during
//   the call; contacts of this step that such a change ended are not reported any more.

#include <cstdint>

namespace engine {

class Collider;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    // The layers (bit 1 << layer each) whose colliders this receiver may take contacts from.
    // It may follow the receiver's state: the world asks at every step, and a change counts
    // from the next step, as for a listener added. A contact with a layer it stopped
    // listening to is heard no more, not even its exit; listening again, it hears an enter
    // (a stay when a receiver on either side kept that contact sought meanwhile).
    virtual std::uint32_t TriggerLayers() const { return ~0u; }
    // Which colliders of those layers this receiver takes contacts from (for example by the
    // other's tag).
    virtual bool AcceptsTrigger(const Collider& other) const {
        (void)other;
        return true;
    }
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

}  // namespace engine

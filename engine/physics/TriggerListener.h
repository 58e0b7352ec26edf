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
//   whose AcceptsTrigger says yes for the other collider (by default every one).
// - A listener may move, enable, disable, create or destroy objects and colliders during
//   the call; contacts of this step that such a change ended are not reported any more.

namespace engine {

class Collider;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    // Which colliders this receiver takes contacts from (for example by the other's tag).
    virtual bool AcceptsTrigger(const Collider& other) const {
        (void)other;
        return true;
    }
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

}  // namespace engine

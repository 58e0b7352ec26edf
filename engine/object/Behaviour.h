#pragma once
// Behaviour: a component with an enabled flag, life-cycle hooks and routines.
//
// The hooks below are called by the engine only; the order within a frame is written down
// once, in engine/runtime/Runtime.h. What a subclass may rely on:
// - Awake: once, when the object is first active in the hierarchy (inside Instantiate for an
//   active template, before Instantiate returns), even when the behaviour is disabled.
//   Other objects of the same build already exist (their own Awake may not have run yet).
// - OnEnable / OnDisable: each time the behaviour starts or stops being enabled on an object
//   active in the hierarchy; OnDisable also runs before OnDestroy for a live behaviour.
// - Start: once, before the behaviour's first Update (never inside the Instantiate that made it).
// - Update, LateUpdate, FixedUpdate: each frame / fixed step while enabled and started.
// - OnDestroy: once, when a behaviour that ran Awake is destroyed (alone, with its object or
//   with its scene).
// - OnApplicationPause(paused), OnApplicationQuit: to every enabled behaviour on an active object.
// An exception leaving a hook is logged with the object's name and goes no further.
//
// Routines run on the behaviour while its object is active in the hierarchy; deactivating or
// destroying the object stops them; disabling the behaviour alone does not.
//
// A frame phase reaches only the behaviours whose class overrides its hook (FixedUpdate,
// Update, LateUpdate): AddComponent reads that from the class, so a behaviour without the
// hook costs a phase nothing. Overriding it in any class between Behaviour and the added
// one counts, whatever the override's access.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Behaviour;
namespace detail {
template <class T>
void NoteFrameHooks(T& behaviour);
}

// Each behaviour starts a cache line: its first line then holds what a frame phase reads of
// it to call a hook (the class's table and the transform; the phase keeps the rest in its
// own lists), so a call costs one line of the behaviour.
class alignas(64) Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // enabled and on an object active in the hierarchy
    bool isActiveAndEnabled() const;

    // update order
    // Lower orders get FixedUpdate, Update and LateUpdate first in every frame (managers
    // before the actors they drive), whatever the enable order; equal orders go in enable
    // order. 0 unless set. A change applies at once; no phase reaches a behaviour twice.
    int updateOrder() const { return updateOrder_; }
    void SetUpdateOrder(int order);

    // frame hooks switched at run time
    // the per-frame hooks, one bit each; a family of the registry's live lists each
    enum FrameHook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kEveryFrameHook = 7 };
    // For a behaviour that needs a frame hook only in some of its lives (a pooled copy): a
    // hook switched off is neither called nor walked past by its phase, and the behaviours
    // left keep their order. The switch lasts until the behaviour is next enabled: every
    // enable switches on all the hooks of its class, each in the place that enable gives it.
    // A hook switched on again while enabled goes last among the behaviours of its update
    // order, as an enable puts it, and gets no second call in a phase it already had. A hook
    // the class lacks stays off. hooks: FrameHook bits.
    void SetFrameHooksOn(std::uint8_t hooks, bool on);
    // whether its class has the hook and it is not switched off
    bool frameHookOn(FrameHook hook) const { return (frameHooks_ & ~hooksOff_ & hook) != 0; }

    // routines
    // Runs the routine's first step at once; returns a handle that reads as running until
    // the routine ends. On an inactive object nothing starts and an error is logged.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    Behaviour();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class ObjectRegistry;
    friend class RoutineScheduler;
    template <class T>
    friend void detail::NoteFrameHooks(T& behaviour);

    static constexpr int kFrameHookCount = 3;
    // The hooks class T overrides. Named from here, a hook T does not override is Behaviour's
    // own and can be named; one T (or a class between) overrides is either another class's
    // member or out of reach (protected or private there): both count as overridden.
    template <class T>
    static constexpr std::uint8_t FrameHooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; }) {
            hooks |= kFixedUpdateHook;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; }) {
            hooks |= kUpdateHook;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; }) {
            hooks |= kLateUpdateHook;
        }
        return hooks;
    }
    // The same for the activation hooks: a class without them is enabled and disabled with no
    // call (the engine would call the empty ones here, each time a pooled copy comes and goes).
    enum ActivationHook : std::uint8_t { kOnEnableHook = 1, kOnDisableHook = 2, kBothActivationHooks = 3 };
    template <class T>
    static constexpr std::uint8_t ActivationHooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnEnable), void (Behaviour::*)()>; }) {
            hooks |= kOnEnableHook;
        }
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnDisable), void (Behaviour::*)()>; }) {
            hooks |= kOnDisableHook;
        }
        return hooks;
    }

    // The same for the broadcasts: a class without them has no place in their lists.
    template <class T>
    static constexpr bool BroadcastsOf() {
        return !requires { requires std::is_same_v<decltype(&T::OnApplicationPause), void (Behaviour::*)(bool)>; } ||
               !requires { requires std::is_same_v<decltype(&T::OnApplicationQuit), void (Behaviour::*)()>; };
    }

    // A place in the registry's live lists: the behaviour with the stamp a frame phase decides
    // by, so a phase reads the behaviour only to call it. The stamp is the last phase call it
    // received, or kUnstarted before its Start (no phase calls it then); a hole has no behaviour
    // and the kUnstarted stamp, so a phase passes it by the stamp's test alone.
    struct LiveEntry {
        Behaviour* behaviour;
        std::uint64_t stamp;
    };
    static constexpr std::uint64_t kUnstarted = ~std::uint64_t{0};

    // the last phase call it received as of leaving its last list places (a place made again
    // in the same phase keeps it: no phase reaches a behaviour twice)
    std::uint64_t phaseStamp_ = 0;
    bool enabled_ = true;
    // life-cycle state kept by the registry
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool dying_ = false;
    int updateOrder_ = 0;
    std::uint8_t frameHooks_ = kEveryFrameHook;  // set from the class by AddComponent
    std::uint8_t hooksOff_ = 0;                  // FrameHook bits switched off since the last enable
    std::uint8_t activationHooks_ = kBothActivationHooks;  // likewise
    bool broadcasts_ = true;                               // likewise
    // its places in the registry's live lists of its order: the broadcasts', then one family
    // per frame hook (null where it has no place)
    std::vector<LiveEntry>* liveList_[1 + kFrameHookCount] = {};
    std::size_t liveIndex_[1 + kFrameHookCount] = {};
    // its routines, in start order (kept by the scheduler)
    RoutineState* firstRoutine_ = nullptr;
    RoutineState* lastRoutine_ = nullptr;
};

namespace detail {
// called by GameObject::AddComponent for every behaviour it makes
template <class T>
void NoteFrameHooks(T& behaviour) {
    static_cast<Behaviour&>(behaviour).frameHooks_ = Behaviour::FrameHooksOf<T>();
    static_cast<Behaviour&>(behaviour).activationHooks_ = Behaviour::ActivationHooksOf<T>();
    static_cast<Behaviour&>(behaviour).broadcasts_ = Behaviour::BroadcastsOf<T>();
}
}  // namespace detail

}  // namespace engine

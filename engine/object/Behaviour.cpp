/*
 * Keeps a behaviour's flag and order on the component and hands the consequences on: enabling,
 * order and frame hooks to the registry, routines to the scheduler. The enabled and order setters
 * store the value before they notify, since the registry is passed only the behaviour.
 */
#include "engine/object/Behaviour.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/runtime/RoutineScheduler.h"

namespace engine {

Behaviour::Behaviour() { isBehaviour_ = true; }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // A destroyed behaviour still records the flag, but the registry is not told.
    if (!IsDestroyed()) ObjectRegistry::Get().OnEnabledChanged(this);
}

void Behaviour::SetUpdateOrder(int order) {
    if (updateOrder_ == order) return;
    updateOrder_ = order;
    ObjectRegistry::Get().OnUpdateOrderChanged(this);
}

void Behaviour::SetFrameHooksOn(std::uint8_t hooks, bool on) {
    if (!IsDestroyed()) ObjectRegistry::Get().OnFrameHooksSwitched(this, hooks, on);
}

bool Behaviour::isActiveAndEnabled() const {
    // The object is asked only once the behaviour is known to be enabled and not destroyed.
    return enabled_ && !IsDestroyed() && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return RoutineScheduler::Get().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    if (routine.id() != 0) RoutineScheduler::Get().Stop(routine.id(), this);
}

void Behaviour::StopAllCoroutines() { RoutineScheduler::Get().StopAll(this); }

}  // namespace engine

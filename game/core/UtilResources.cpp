/*
 * Makes template copies, places them under a parent, and switches, finds or destroys objects. Most
 * entry points test for null and for a destroyed object before touching the engine, so callers can
 * pass stale pointers to those. The path loader runs in a fixed order: load, instantiate, then
 * Place.
 */
#include "core/UtilResources.h"

namespace Util {

namespace detail {

engine::GameObject* Place(engine::GameObject* copy, engine::Transform* parent, bool active, bool reset) {
    engine::Transform* node = copy->transform();
    // Parent first: the reset below writes local values, which are relative to the new parent.
    node->SetParent(parent, true);
    if (reset) {
        node->SetLocalPosition(engine::Vector3::zero());
        node->SetLocalScale(engine::Vector3::one());
    }
    // Last, so an object being switched on is already in its final place.
    copy->SetActive(active);
    return copy;
}

}  // namespace detail

engine::GameObject* LoadResource(const engine::Template* prefab) {
    if (!prefab || prefab->IsDestroyed()) return nullptr;
    return engine::Instantiate(prefab);
}

engine::GameObject* LoadResource(std::string_view path, engine::Transform* parent, bool active, bool reset) {
    engine::GameObject* copy = LoadResource(LoadPrefab<engine::Template>(path));
    return copy ? detail::Place(copy, parent, active, reset) : nullptr;
}

void Destroy(engine::GameObject* go) {
    if (go && !go->IsDestroyed()) engine::Destroy(go);
}

void Destroy(engine::Component* comp) {
    assert(comp && "Destroy: the component must exist");
    if (comp && !comp->IsDestroyed()) engine::Destroy(comp->gameObject());
}

void SetActive(engine::GameObject* go, bool value) {
    if (go && !go->IsDestroyed() && go->activeSelf() != value) go->SetActive(value);
}

void SetActive(engine::Component* com, bool value) {
    if (com && !com->IsDestroyed()) SetActive(com->gameObject(), value);
}

bool IsActive(const engine::GameObject* go) { return go && !go->IsDestroyed() && go->activeSelf(); }

bool IsActive(const engine::Component* com) { return com && !com->IsDestroyed() && com->gameObject()->activeSelf(); }

engine::Transform* Find(engine::Transform* trans, std::string_view path, engine::Ref<engine::Transform>& target) {
    // Unlike the component look-ups, this tests the slot for null, so a destroyed child is
    // searched for again.
    if (trans && !trans->IsDestroyed() && !target) target = trans->Find(path);
    return target.get();
}

engine::Transform* FindName(engine::Transform* trans, std::string_view name) {
    if (!trans || trans->IsDestroyed()) return nullptr;
    for (int i = 0; i < trans->childCount(); ++i) {
        engine::Transform* child = trans->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        // A whole branch is searched before the next sibling, so a deep match under the first
        // child wins over a direct second child.
        if (engine::Transform* found = FindName(child, name)) return found;
    }
    return nullptr;
}

// The vector is taken by value, so the suspended routine owns its steps after the caller returns.
engine::Routine _StartArrayCoroutine(engine::Behaviour* mono, std::vector<engine::Routine> routines) {
    for (engine::Routine& routine : routines) {
        engine::Coroutine running = mono->StartCoroutine(std::move(routine));
        co_await running;
    }
}

void StopCroutine(engine::Behaviour* owner, const engine::Coroutine& co) {
    if (owner && !owner->IsDestroyed() && co.IsRunning()) owner->StopCoroutine(co);
}

}  // namespace Util

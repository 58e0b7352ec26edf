/*
 * Holds one coroutine per key; Play stops the old one before it checks that the object is active,
 * so an inactive object loses the old routine and gets none.
 */
#include "world/ObjectRoutine.h"

#include "engine/object/GameObject.h"

void ObjectRoutine::Play(const std::string& key, engine::Routine routine) {
    Stop(key);
    if (!gameObject()->activeInHierarchy()) return;
    Routines[key] = StartCoroutine(std::move(routine));
}

bool ObjectRoutine::Stop(const std::string& key) {
    auto found = Routines.find(key);
    if (found == Routines.end()) return false;
    StopCoroutine(found->second);
    Routines.erase(found);
    return true;
}

void ObjectRoutine::Clear() {
    StopAllCoroutines();
    Routines.clear();
}

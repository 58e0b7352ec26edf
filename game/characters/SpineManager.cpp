/*
 * Destroys the cached prototypes without creating the cache, and clears the map so no entry
 * outlives its object.
 */
#include "characters/SpineManager.h"

#include "engine/object/Objects.h"

void SpineManager::UnloadAll() {
    if (!IsValid()) return;
    SpineManager* cache = Inst();
    for (auto& [name, prototype] : cache->prototypes_) {
        if (prototype) engine::Destroy(prototype.get());
    }
    cache->prototypes_.clear();
}

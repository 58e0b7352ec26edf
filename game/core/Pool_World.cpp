/*
 * Loads the assigned pool on waking, or nothing without one.
 */
#include "core/Pool_World.h"

void Pool_World::OnAwake() {
    if (Pool) Pool->Load();
}

/*
 * Loads the assigned pool on waking, or nothing without one.
 */
#include "core/Pool_Lobby.h"

void Pool_Lobby::OnAwake() {
    if (Pool) Pool->Load();
}

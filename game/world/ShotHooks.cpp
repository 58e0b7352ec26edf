/*
 * Keeps one process-wide hook table, made on first use and overwritten in place by Reset, so
 * references already taken from Get stay valid.
 */
#include "world/ShotHooks.h"

ShotHooks& ShotHooks::Get() {
    static ShotHooks hooks;
    return hooks;
}

void ShotHooks::Reset() { Get() = ShotHooks{}; }

/*
 * Keeps one shared hook set, built on first use.
 */
#include "characters/MainCharHooks.h"

MainCharHooks& MainCharHooks::Get() {
    static MainCharHooks hooks;
    return hooks;
}

// Assigns in place, so references from Get stay valid.
void MainCharHooks::Reset() { Get() = MainCharHooks{}; }

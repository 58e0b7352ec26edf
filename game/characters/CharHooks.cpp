/*
 * Holds the single hook set, built on first use and replaced whole by Reset.
 */
#include "characters/CharHooks.h"

CharHooks& CharHooks::Get() {
    static CharHooks hooks;
    return hooks;
}

void CharHooks::Reset() { Get() = CharHooks{}; }

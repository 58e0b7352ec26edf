/*
 * Holds the two switches in one function-local static that all the accessors share.
 */
#include "profile/SoundOption.h"

#include "engine/runtime/Runtime.h"

namespace {

struct Switches {
    bool sound = true;
    bool music = true;
};

Switches& State() {
    static Switches switches;
    // The static initialiser runs once, so the reset hook is added on first use and not again on
    // later calls.
    static const bool hooked = [] {
        engine::Runtime::AddResetHook(&SoundOption::Reset);
        return true;
    }();
    (void)hooked;
    return switches;
}

}  // namespace

bool SoundOption::IsSound() { return State().sound; }
bool SoundOption::IsMusic() { return State().music; }
void SoundOption::SetSound(bool on) { State().sound = on; }
void SoundOption::SetMusic(bool on) { State().music = on; }
void SoundOption::Reset() { State() = Switches{}; }

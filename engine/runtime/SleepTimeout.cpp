/*
 * Keeps one process-wide mode, whose first access also registers Reset with Runtime.
 */
#include "engine/runtime/SleepTimeout.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

SleepTimeout::Mode& CurrentMode() {
    static SleepTimeout::Mode mode = SleepTimeout::Mode::SystemSetting;
    // The static initialiser runs once, so the hook is registered a single time however often the
    // mode is read.
    static const bool hooked = [] {
        Runtime::AddResetHook(&SleepTimeout::Reset);
        return true;
    }();
    (void)hooked;
    return mode;
}

}  // namespace

SleepTimeout::Mode SleepTimeout::Current() { return CurrentMode(); }

void SleepTimeout::Set(Mode mode) { CurrentMode() = mode; }

void SleepTimeout::Reset() { CurrentMode() = Mode::SystemSetting; }

}  // namespace engine

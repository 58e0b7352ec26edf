/*
 * Holds one process-wide flag, initially off, behind a single accessor that reading, writing and
 * resetting all share.
 */
#include "engine/physics/PhysicsSync.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

bool& AutoSync() {
    static bool autoSync = false;
    // Initialised once, at the first access of any kind, so the reset hook is never added twice.
    static const bool hooked = [] {
        Runtime::AddResetHook(&PhysicsSync::Reset);
        return true;
    }();
    (void)hooked;
    return autoSync;
}

}  // namespace

bool PhysicsSync::AutoSyncTransforms() { return AutoSync(); }

void PhysicsSync::SetAutoSyncTransforms(bool value) { AutoSync() = value; }

void PhysicsSync::Reset() { AutoSync() = false; }

}  // namespace engine

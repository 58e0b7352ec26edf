#pragma once
// Whether moved transforms are synchronised to the physics world at once (on every move)
// instead of at the next physics step. The game switches it on while a popup is up, so
// touches on a paused scene still meet the colliders where the objects are drawn.

namespace engine {

class PhysicsSync {
public:
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);

    // Back to off; also run by Runtime::ResetForTests.
    static void Reset();
};

}  // namespace engine

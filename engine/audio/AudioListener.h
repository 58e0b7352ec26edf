#pragma once
// AudioListener: the ears of the scene, and the global state every source answers to.
//
// Callers may rely on:
// - Pause: every source that does not ignore the listener pause holds where it is (and
//   still counts as playing) until the pause lifts; the others play on.
// - Volume (0..1, 1 at start): a factor on every source that does not ignore it.
// - Position: the first enabled listener component's world position; with none, the main
//   camera's point on the world plane (z = 0), since a side-view camera stands back from
//   the plane it looks at; with neither, the origin.
// Main thread only.

#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
public:
    static bool Pause();
    static void SetPause(bool pause);
    static float Volume();
    static void SetVolume(float volume);
    static Vector3 Position();

    // Back to the state of a fresh process; also run by Runtime::ResetForTests.
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

#pragma once
// Whether the device may dim and lock the screen while the game runs. The platform backend
// applies it; headless runs only keep the state.

namespace engine {

class SleepTimeout {
public:
    enum class Mode {
        SystemSetting,  // the device's own screen time-out
        NeverSleep,     // the screen stays on
    };

    static Mode Current();
    static void Set(Mode mode);

    // Back to the system setting; also run by Runtime::ResetForTests.
    static void Reset();
};

}  // namespace engine

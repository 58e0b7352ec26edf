#pragma once
// GameCtrl: the global pause, the time scale and the quality option.
//
// The quality (`Spec`) and screen-sleep (`IsSleep`) options belong to the player's profile.
// GameCtrl reads them through an option source so that it does not depend on the profile:
// the profile installs its source when it exists; until then (and in tests) the source
// gives the profile's defaults, Spec None and IsSleep true.

#include <functional>

#include "core/PauseManager.h"
#include "core/eSpec.h"

class GameCtrl {
public:
    struct Options {
        eSpec Spec = eSpec::None;
        bool IsSleep = true;
    };
    using OptionSource = std::function<Options()>;

    static PauseManager& PauseCtrl();

    // pause and time scale
    static void SetPause(bool pause);
    // true while the engine's time scale is exactly 0, however it got there
    static bool IsPause();
    // Sets the time scale now and as the one a later resume returns to.
    static void SetTimeScale(float scale);

    // options
    // Vertical sync off; High: full effects, "2x" sprites, 60 fps; Low: thinned pooled
    // effects, "1x" sprites, 30 fps; None: nothing more.
    static void UpdateSpec();
    // IsSleep true leaves screen dimming to the device; false keeps the screen on.
    static void UpdateSleep();
    // An empty source restores the defaults.
    static void SetOptionSource(OptionSource source);

    // A fresh pause object and the default option source; for tests.
    static void Reset();

private:
    static Options ReadOptions();
};

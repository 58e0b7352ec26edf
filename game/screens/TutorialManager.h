#pragma once
// TutorialManager: the persistent tutorial state. Enabled tells whether the tutorial is
// still to be played; the start-up sets it from the profile's tutorial step.
//
// The tutorial's steps are not in the game yet: IsPlayable is false, and the lobby then
// neither offers the tutorial nor waits for it (it turns Enabled off for the pass).

#include "core/PlainTemplate.h"

class TutorialManager final : public PlainDontDestroy<TutorialManager> {
public:
    static inline bool Enabled = false;

    // Enabled = whether the tutorial table enables the profile's step; makes no instance.
    static void InitTutorial();
    // whether this build can play the tutorial's steps
    static bool IsPlayable() { return false; }
    // Plays the tutorial from the first step not yet saved, or its skip sequence.
    void Play(bool skip);
};

#pragma once
// TutorialManager: the persistent tutorial state. Enabled tells whether the tutorial is
// still to be played; the start-up sets it from the profile's tutorial step.

#include "core/PlainTemplate.h"

class TutorialManager final : public PlainDontDestroy<TutorialManager> {
public:
    static inline bool Enabled = false;

    // Enabled = whether the tutorial table enables the profile's step; makes no instance.
    static void InitTutorial();
};

#pragma once
// WaitFor: routine steps counted in frames.

#include "engine/runtime/Routine.h"

class WaitFor {
public:
    // Waits exactly frameCount frames, one per resumption. A count below 1 fails at the first
    // resumption with an argument error on "frameCount": the step ends there, logged as a
    // failed routine, and the routine awaiting it goes on at once.
    static engine::Routine Frames(int frameCount);
};

/*
 * Suspends once per loop pass, so a count of 3 yields three NextFrame waits.
 */
#include "core/WaitFor.h"

#include <stdexcept>

engine::Routine WaitFor::Frames(int frameCount) {
    if (frameCount < 1) throw std::invalid_argument("Cannot wait for less that 1 frame (parameter 'frameCount')");
    for (int i = 0; i < frameCount; ++i) co_await engine::NextFrame{};
}

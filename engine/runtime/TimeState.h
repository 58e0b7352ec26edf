#pragma once
// The clocks behind Time, advanced by the frame loop. Engine-internal.

#include "engine/runtime/Time.h"

namespace engine {

struct Time::State {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool inFixedStep = false;
};

}  // namespace engine

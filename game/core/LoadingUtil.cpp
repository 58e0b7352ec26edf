/*
 * Drives a fill bar from a held background load and leaves the moment of activation to the caller.
 * LoadSceneAsync starts a routine that reports the fill each frame and runs the callback once the
 * bar is full; End then releases the scene.
 */
#include "core/LoadingUtil.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "ui/UIWindowManager.h"

namespace {
// The engine's progress stops here while activation is held.
constexpr float kHeldProgress = 0.9f;
}  // namespace

float LoadingUtil::Fill(float t, float minTime, float progress) {
    // Rescales the held range to a full bar: progress 0.45 gives 0.5, and 0.9 gives 1.
    const float p = std::clamp(progress / kHeldProgress, 0.0f, 1.0f);
    if (minTime <= 0.0f) return p;
    // With minTime 2 and p 0.5, the bar shows 0.25 at 0.5 s and stays at 0.5 from 1 s until more
    // is loaded.
    return t <= minTime * p ? std::clamp(t / minTime, 0.0f, 1.0f) : p;
}

void LoadingUtil::LoadSceneAsync(const std::string& sceneName, float minTime, FillFunc fillFunc, Callback callback) {
    if (fillFunc) fillFunc(0.0f);
    Async = engine::SceneManager::LoadSceneAsync(sceneName);
    // No load means no routine: the bar has been set to 0, but the callback never runs.
    if (!Async) return;
    Async->SetAllowSceneActivation(false);
    IsDone = false;
    StartCoroutine(LoadRoutine(minTime, std::move(fillFunc), std::move(callback)));
}

engine::Routine LoadingUtil::LoadRoutine(float minTime, FillFunc fillFunc, Callback callback) {
    float t = 0.0f;
    while (true) {
        const float f = Fill(t, minTime, Async->progress());
        if (fillFunc) fillFunc(f);
        // The exact comparison works because the clamps in Fill return 1 itself at the top.
        IsDone = f == 1.0f;
        co_await engine::NextFrame{};
        t += engine::Time::unscaledDeltaTime();
        if (IsDone) break;
    }
    if (fillFunc) fillFunc(1.0f);
    co_await engine::WaitForEndOfFrame{};
    if (callback) callback();
}

void LoadingUtil::End() {
    // Clearing the windows may destroy the window this component sits on: keep the load.
    std::shared_ptr<engine::AsyncOperation> load = Async;
    if (UIWindowManager* windows = UIWindowManager::Inst()) windows->ClearWindow();
    if (load) load->SetAllowSceneActivation(true);
}

#pragma once
// LoadingUtil: loads a scene in the background while a window shows a fill bar. The bar
// follows the real progress but never runs ahead of a minimum display time, on unscaled
// time (it moves while the game is paused). The loaded scene activates only when End is
// called; the callback, run at the end of the frame after the bar is full, is the place.
//
// It changes nothing else: the windows are destroyed at End, and the caller resets the
// time scale, the pause and the pool where it needs to.

#include <functional>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/AsyncOperation.h"

class LoadingUtil final : public engine::Behaviour {
public:
    using FillFunc = std::function<void(float)>;
    using Callback = std::function<void()>;

    std::shared_ptr<engine::AsyncOperation> Async;
    // true once the reported fill has reached exactly 1
    bool IsDone = false;

    // fillFunc gets 0 at once, then the fill of every frame; both may be empty.
    void LoadSceneAsync(const std::string& sceneName, float minTime, FillFunc fillFunc, Callback callback);
    // Destroys every window, then lets the loaded scene activate.
    void End();

    // The fill after t seconds of a load at progress (0 to 0.9 while held): the real
    // progress, held back to t / minTime while the minimum time has not passed.
    static float Fill(float t, float minTime, float progress);

private:
    engine::Routine LoadRoutine(float minTime, FillFunc fillFunc, Callback callback);
};

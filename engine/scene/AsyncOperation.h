#pragma once
// AsyncOperation: the progress of a background scene load.
//
// Callers may rely on: progress climbs over the frames after the request and stops at
// exactly 0.9 while allowSceneActivation is false; once allowed, the switch happens at the
// end of a frame (like a synchronous load), then progress is 1 and isDone is true, and the
// completion callbacks run. Shared between the scene manager and the caller.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName);

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Runs once the scene is active (at once when it already is).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;

    void Advance();
    void Complete();

    std::string sceneName_;
    std::vector<std::function<void()>> completed_;
    float progress_ = 0.0f;
    bool allowActivation_ = true;
    bool done_ = false;
    bool cancelled_ = false;
};

}  // namespace engine

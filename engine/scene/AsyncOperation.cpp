#include "engine/scene/AsyncOperation.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Loading a built-in scene takes no time; progress still climbs over a few frames so that
// callers that show it see it move, as on a device.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

AsyncOperation::AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (done_) {
        callback();
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Advance() { progress_ = std::min(kHeldProgress, progress_ + kProgressPerFrame); }

void AsyncOperation::Complete() {
    progress_ = 1.0f;
    done_ = true;
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(completed_);
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error("scene load callback for '" + sceneName_ + "' failed: " + e.what());
        }
    }
}

}  // namespace engine

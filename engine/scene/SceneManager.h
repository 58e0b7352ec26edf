#pragma once
// SceneManager: scenes registered by name with a builder, loaded by name.
//
// Callers may rely on:
// - LoadScene takes effect at the end of the current frame (frame order: engine/runtime/
//   Runtime.h): every object not kept across loads is destroyed with its hooks, then the new
//   scene becomes active and its builder runs; Awake and OnEnable of what it built run when
//   the builder returns, in creation order; Start waits for the next frame.
// - LoadSceneAsync returns an operation whose progress stops at 0.9 while activation is held
//   (SetAllowSceneActivation(false)); the old scene lives on until activation.
// - A newer load request replaces a pending one (a replaced background load never completes).
// - An unknown name is logged and changes nothing (LoadSceneAsync gives nullptr).
// - Objects created outside a load belong to the active scene.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene GetActiveScene();
    // The name behind a handle ("" when unknown).
    static const std::string& NameOf(int handle);
    static bool IsLoaded(int handle);

    // frame loop: applies a pending switch (end of frame)
    static void ProcessEndOfFrame();
    // Back to an empty start-up scene, nothing pending; registrations stay.
    static void ResetForTests();

private:
    static void Switch(const std::string& name);
};

}  // namespace engine

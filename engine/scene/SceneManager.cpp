/*
 * Keeps the scene builders by name, the one active scene, and at most one pending load. Load
 * requests only record what is wanted; ProcessEndOfFrame, called from the frame loop, carries it
 * out through Switch, which clears the old scene's objects and runs the new builder.
 */
#include "engine/scene/SceneManager.h"

#include <exception>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/object/ObjectRegistry.h"

namespace engine {

namespace {

// Follows the two handles reserved in Scene, 0 for none and 1 for kept objects; loaded scenes
// count up from 3.
constexpr int kStartupScene = 2;

struct SceneState {
    std::unordered_map<std::string, SceneManager::Builder> builders;
    std::string activeName;
    int activeHandle = kStartupScene;
    int nextHandle = kStartupScene + 1;
    // pending work: a synchronous switch, or a background load
    std::string pendingName;
    bool pendingSync = false;
    std::shared_ptr<AsyncOperation> pendingAsync;
};

SceneState& State() {
    static SceneState state;
    return state;
}

const std::string kEmpty;
const std::string kKeptName = "DontDestroyOnLoad";

}  // namespace

const std::string& Scene::name() const { return SceneManager::NameOf(handle_); }
bool Scene::isLoaded() const { return SceneManager::IsLoaded(handle_); }

void SceneManager::RegisterScene(std::string name, Builder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) { return State().builders.count(std::string(name)) > 0; }

void SceneManager::LoadScene(std::string_view name) {
    SceneState& state = State();
    if (!HasScene(name)) {
        Log::Error("no scene named '" + std::string(name) + "'");
        return;
    }
    state.pendingAsync.reset();
    state.pendingName = std::string(name);
    state.pendingSync = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    SceneState& state = State();
    if (!HasScene(name)) {
        Log::Error("no scene named '" + std::string(name) + "'");
        return nullptr;
    }
    state.pendingSync = false;
    state.pendingName.clear();
    state.pendingAsync = std::make_shared<AsyncOperation>(std::string(name));
    return state.pendingAsync;
}

Scene SceneManager::GetActiveScene() { return Scene(State().activeHandle); }

const std::string& SceneManager::NameOf(int handle) {
    if (handle == Scene::kDontDestroyOnLoad) return kKeptName;
    // One scene is active at a time, so the handle of a replaced scene yields the empty name.
    if (handle == State().activeHandle) return State().activeName;
    return kEmpty;
}

bool SceneManager::IsLoaded(int handle) {
    return handle == Scene::kDontDestroyOnLoad || handle == State().activeHandle;
}

void SceneManager::ProcessEndOfFrame() {
    SceneState& state = State();
    if (state.pendingSync) {
        // The request is cleared before Switch, so a load requested by a destruction hook or the
        // builder stays pending for the next frame's end.
        state.pendingSync = false;
        std::string name;
        name.swap(state.pendingName);
        Switch(name);
        return;
    }
    if (std::shared_ptr<AsyncOperation> operation = state.pendingAsync) {
        // Progress goes 0.3, 0.6, 0.9 over three calls, so activation comes on the fourth at the
        // earliest.
        if (operation->progress() < 0.9f) {
            operation->Advance();
            return;
        }
        if (!operation->allowSceneActivation()) return;
        // The local shared pointer keeps the operation alive for Complete, even if the caller has
        // dropped its own.
        state.pendingAsync.reset();
        Switch(operation->sceneName());
        operation->Complete();
    }
}

void SceneManager::Switch(const std::string& name) {
    SceneState& state = State();
    auto found = state.builders.find(name);
    if (found == state.builders.end()) return;
    ObjectRegistry& objects = ObjectRegistry::Get();
    // a destruction hook may make objects of its own; they go with the old scene too
    for (int pass = 0; pass < 3 && objects.HasSceneObjects(); ++pass) objects.DestroySceneObjects();
    // A fresh handle even when the same scene is loaded again, so handles to the earlier load stop
    // being valid for IsLoaded.
    state.activeHandle = state.nextHandle++;
    state.activeName = name;
    objects.SetActiveSceneHandle(state.activeHandle);
    // the builder may register scenes itself: keep a copy
    Builder builder = found->second;
    objects.BeginBuild();
    try {
        if (builder) builder();
    } catch (const std::exception& e) {
        // The new scene stays active with whatever was built before the exception, and a
        // background load still completes.
        Log::Error("scene '" + name + "' failed to build: " + e.what());
    }
    objects.EndBuild();
}

void SceneManager::ResetForTests() {
    SceneState& state = State();
    // nextHandle is not rewound, so a handle kept from before the reset cannot match a scene
    // loaded after it.
    state.activeName.clear();
    state.activeHandle = kStartupScene;
    state.pendingName.clear();
    state.pendingSync = false;
    state.pendingAsync.reset();
    ObjectRegistry::Get().SetActiveSceneHandle(kStartupScene);
}

}  // namespace engine

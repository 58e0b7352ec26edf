#pragma once
// ObjectRegistry: owns every game object and carries out the life cycle: hooks on creation,
// activation, enabling and destruction, the per-frame calls, deferred destruction and the
// release of dead objects at the end of the frame. Engine-internal: game code goes through
// GameObject, Behaviour and engine/object/Objects.h; the frame loop drives it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class ObjectRegistry {
public:
    static ObjectRegistry& Get();

    // Whether the runtime runs (destruction is deferred only then). Set by the frame loop.
    bool running() const { return running_; }
    void SetRunning(bool value) { running_ = value; }

    // creation
    GameObject* CreateGameObject(std::string name);
    // Objects created between BeginBuild and the outermost EndBuild hold their hooks; EndBuild
    // then runs Awake and OnEnable on those active in the hierarchy, in creation order.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    int activeSceneHandle() const { return activeScene_; }
    void SetActiveSceneHandle(int handle) { activeScene_ = handle; }

    // destruction
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    // Destroys at once every root object of a scene other than the kept one.
    void DestroySceneObjects();
    bool HasSceneObjects() const;

    // life-cycle notifications from GameObject, Transform and Behaviour
    void OnAttached(GameObject* owner, Component* component);
    void OnActivityChanged(GameObject* object);
    void OnParentChanged(GameObject* object);
    void OnEnabledChanged(Behaviour* behaviour);
    // Objects being destroyed keep their place in the hierarchy until they are gone.
    bool CanMove(const GameObject* object) const { return !object->IsDestroyed() && !object->destroying_; }

    // frame phases
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys();
    // Frees the memory of objects destroyed so far; only where no engine code is running.
    void FreeDead();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // look-ups
    template <class T>
    T* FindObjectOfType(bool includeInactive) const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const;
    int LiveObjectCount() const;

    // Destroys every object (hooks run), frees them and restores the start state.
    void Reset();

private:
    using Hook = void (Behaviour::*)();

    void Call(Behaviour* behaviour, Hook hook, const char* hookName);
    void RunPhase(Hook hook, const char* hookName);
    void Awaken(GameObject* object);
    void Sync(Behaviour* behaviour);
    void RefreshActivity(GameObject* object);
    void MarkActivity(GameObject* node, bool isStart, std::vector<GameObject*>& changed);
    void DestroyGameObject(GameObject* object);
    void DestroyComponent(Component* component);
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const;
    std::vector<GameObject*>& Scratch();
    void ReleaseScratch() { --scratchDepth_; }
    void RemoveLive(Behaviour* behaviour);

    // ownership
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; holes until FreeDead
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<Ref<GameObject>> componentSweeps_;
    std::vector<std::unique_ptr<Component>> deadComponents_;

    // life cycle
    std::vector<Behaviour*> live_;  // enabled behaviours on active objects; holes until FreeDead
    std::vector<Behaviour*> startQueue_;
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<GameObject*> built_;
    std::deque<std::vector<GameObject*>> scratch_;  // a deque: lists stay put while nested calls add more
    int scratchDepth_ = 0;
    std::uint64_t phaseSerial_ = 0;
    int buildDepth_ = 0;
    int activeScene_ = 2;
    bool running_ = true;
};

template <class T>
T* ObjectRegistry::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objects_) {
        if (!object || object->IsDestroyed() || object->destroying_) continue;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (component->IsDestroyed()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
    }
    return nullptr;
}

template <class T>
void ObjectRegistry::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (const auto& object : objects_) {
        if (!object || object->IsDestroyed() || object->destroying_) continue;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (component->IsDestroyed()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
        }
    }
}

}  // namespace engine

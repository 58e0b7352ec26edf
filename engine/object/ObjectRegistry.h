#pragma once
// ObjectRegistry: owns every game object and carries out the life cycle: hooks on creation,
// activation, enabling and destruction, the per-frame calls, deferred destruction and the
// release of dead objects at the end of the frame. Engine-internal: game code goes through
// GameObject, Behaviour and engine/object/Objects.h; the frame loop drives it.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class ObjectRegistry {
public:
    // inline: every re-parent, activation and destruction asks for it, most more than once
    static ObjectRegistry& Get() {
        static ObjectRegistry registry;
        return registry;
    }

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
    // Lists a new component for the typed look-ups (before its hooks run).
    void IndexComponent(Component* component);
    void OnActivityChanged(GameObject* object);
    void OnParentChanged(GameObject* object);
    void OnEnabledChanged(Behaviour* behaviour);
    void OnUpdateOrderChanged(Behaviour* behaviour);
    void OnFrameHooksSwitched(Behaviour* behaviour, std::uint8_t hooks, bool on);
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
    // Through the list of T's components: the first look-up of a type lists every loaded
    // component of it once, later ones cost the number of T components, not of all objects.
    // Found in the order the components were added.
    template <class T>
    T* FindObjectOfType(bool includeInactive);
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive);
    // Every component of type T added and not yet freed, in the order they were added; may
    // hold destroyed ones and ones on inactive objects (Findable tells them apart).
    template <class T>
    const std::vector<Component*>& ComponentsOfType() {
        return typed_[TypedList(std::type_index(typeid(T)), &IsA<T>)].members;
    }
    // live, not being destroyed, and on an active object unless inactive ones are asked for
    static bool Findable(const Component* component, bool includeInactive);
    int LiveObjectCount() const;

    // Destroys every object (hooks run), frees them and restores the start state.
    void Reset();

private:
    using Hook = void (Behaviour::*)();

    // the component as a behaviour, none when it is not one
    static Behaviour* BehaviourOf(Component* component) {
        return component->isBehaviour_ ? static_cast<Behaviour*>(component) : nullptr;
    }

    // The hook is a constant, so each call is the class's own, made where it is asked for
    // (a frame phase's walk, an activation); what leaves the hook is reported.
    template <Hook hook>
    static void Call(Behaviour* behaviour, const char* hookName);
    // logs what left a hook, with the object's name
    static void ReportFailure(Behaviour* behaviour, const char* hookName, std::exception_ptr failure);
    template <Hook hook>
    void RunPhase(int family, const char* hookName);
    void Awaken(GameObject* object);
    void Sync(Behaviour* behaviour);
    // Sync once its test is made: OnEnable or OnDisable when the behaviour's state changes;
    // whether it ran either
    bool SetLive(Behaviour* behaviour, bool want);
    // the object's side of Sync's test
    static bool HoldsLive(const GameObject* object);
    void RefreshActivity(GameObject* object);
    void MarkActivity(GameObject* node, std::vector<GameObject*>& changed);
    // the hooks of an object whose active-in-hierarchy flag has just changed
    void RunActivityHooks(GameObject* node);
    // what a node's active-in-hierarchy flag must be, from its own flag and its parent's
    static bool ActivityFromParent(const GameObject* node);
    // whether no child's flag changes when the object's own turns to active (MarkActivity's
    // test for each child): then nothing below it does either
    static bool ChildrenKeepActivity(const GameObject* object, bool active);
    void DestroyGameObject(GameObject* object);
    void DestroyComponent(Component* component);
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const;
    std::vector<GameObject*>& Scratch();
    void ReleaseScratch() { --scratchDepth_; }
    // typed look-ups
    using Matcher = bool (*)(const Component*);
    template <class T>
    static bool IsA(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }
    std::size_t TypedList(std::type_index type, Matcher matches);
    void DropDeadFromTypedLists();

    void AddLive(Behaviour* behaviour);
    void RemoveLive(Behaviour* behaviour);
    // one family's place: made last in the list of the behaviour's order, or left as a hole
    void AddLiveIn(Behaviour* behaviour, int family, const Behaviour::LiveEntry& entry);
    void RemoveLiveFrom(Behaviour* behaviour, int family);
    // the families a live behaviour has its places in: kBroadcastFamily when its class has a
    // broadcast hook, then one per frame hook of its class not switched off (bit i: family 1 + i)
    static unsigned PlacedFamilies(const Behaviour* behaviour) {
        return static_cast<unsigned>(behaviour->broadcasts_) |
               static_cast<unsigned>(behaviour->frameHooks_ & ~behaviour->hooksOff_) << kFixedUpdateFamily;
    }
    static Behaviour::LiveEntry NewLiveEntry(Behaviour* behaviour) {
        return {behaviour, behaviour->started_ ? behaviour->phaseStamp_ : Behaviour::kUnstarted};
    }
    // its place in the family's lists, none when it has none
    static Behaviour::LiveEntry* LiveEntryOf(Behaviour* behaviour, int family);

    // ownership
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; holes until compacted
    std::size_t objectHoles_ = 0;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<Ref<GameObject>> componentSweeps_;
    std::vector<std::unique_ptr<Component>> deadComponents_;

    // life cycle
    // Enabled behaviours on active objects by update order, each list in enable order; holes
    // until FreeDead. Family kBroadcastFamily holds those whose class has OnApplicationPause or
    // OnApplicationQuit (the others would get the empty hooks: a pooled copy's renderer enters
    // and leaves no list); family 1 + i only those whose class has frame hook i. Each family
    // holds its members in the order all live behaviours have: a walk reaches none without its
    // hook. Maps: the lists keep their address while orders are added.
    struct LiveFamily {
        std::map<int, std::vector<Behaviour::LiveEntry>> byOrder;
        std::size_t holes = 0;
        // the list of the order asked last (almost every behaviour has the default order), so
        // an enable seldom walks the map; map nodes keep their place until the family is reset
        int lastOrder = 0;
        std::vector<Behaviour::LiveEntry>* lastList = nullptr;
        std::vector<Behaviour::LiveEntry>& ListOf(int order) {
            if (!lastList || lastOrder != order) {
                lastList = &byOrder[order];
                lastOrder = order;
            }
            return *lastList;
        }
    };
    // family 1 + i holds the hook of bit i of Behaviour::FrameHook
    static constexpr int kBroadcastFamily = 0, kFixedUpdateFamily = 1, kUpdateFamily = 2, kLateUpdateFamily = 3;
    static constexpr int kFamilies = 1 + Behaviour::kFrameHookCount;
    LiveFamily live_[kFamilies];
    std::vector<Behaviour*> startQueue_;
    std::vector<Ref<Object>> pendingDestroys_;
    std::vector<GameObject*> built_;

    // typed look-ups
    struct Typed {
        Matcher matches;
        std::vector<Component*> members;
    };
    std::vector<Typed> typed_;
    std::unordered_map<std::type_index, std::size_t> typedByType_;
    // by a component's own class, the typed lists it belongs to (cleared when a list is added)
    std::unordered_map<std::type_index, std::vector<std::size_t>> membership_;
    // one list per nesting depth, each kept where it is while nested calls add more
    std::vector<std::unique_ptr<std::vector<GameObject*>>> scratch_;
    int scratchDepth_ = 0;
    std::uint64_t phaseSerial_ = 0;
    int buildDepth_ = 0;
    int activeScene_ = 2;
    bool running_ = true;
};

template <class T>
T* ObjectRegistry::FindObjectOfType(bool includeInactive) {
    for (Component* component : ComponentsOfType<T>()) {
        if (Findable(component, includeInactive)) return dynamic_cast<T*>(component);
    }
    return nullptr;
}

template <class T>
void ObjectRegistry::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
    out.clear();
    for (Component* component : ComponentsOfType<T>()) {
        if (Findable(component, includeInactive)) out.push_back(dynamic_cast<T*>(component));
    }
}

}  // namespace engine

#include "engine/object/ObjectRegistry.h"

#include <algorithm>
#include <bit>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/object/Transform.h"
#include "engine/runtime/RoutineScheduler.h"

namespace engine {

namespace {
// How many behaviours ahead a frame phase asks for the memory it will read.
constexpr std::size_t kLookAhead = 16;
}  // namespace

// ---- creation

GameObject* ObjectRegistry::CreateGameObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->sceneHandle_ = activeScene_;
    raw->registryIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    raw->transform_ = static_cast<Transform*>(raw->Attach(std::make_unique<Transform>()));
    if (buildDepth_ > 0) {
        raw->hooksLive_ = false;
        built_.push_back(raw);
    }
    return raw;
}

void ObjectRegistry::BeginBuild() { ++buildDepth_; }

void ObjectRegistry::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<GameObject*>& built = Scratch();
    built.swap(built_);
    for (GameObject* object : built) object->hooksLive_ = true;
    // A hook may destroy a later object of the same build; its memory lasts until FreeDead.
    for (std::size_t i = 0; i < built.size(); ++i) {
        GameObject* object = built[i];
        if (!object->IsDestroyed() && object->activeInHierarchy()) Awaken(object);
    }
    ReleaseScratch();
}

// ---- hooks

template <ObjectRegistry::Hook hook>
[[gnu::always_inline]] inline void ObjectRegistry::Call(Behaviour* behaviour, const char* hookName) {
    try {
        (behaviour->*hook)();
    } catch (...) {
        ReportFailure(behaviour, hookName, std::current_exception());
    }
}

void ObjectRegistry::ReportFailure(Behaviour* behaviour, const char* hookName, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Log::Error(std::string(hookName) + " of '" + behaviour->gameObject()->name() + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hookName) + " of '" + behaviour->gameObject()->name() + "' failed");
    }
}

// inline: every activation of an object runs it
[[gnu::always_inline]] inline void ObjectRegistry::Awaken(GameObject* object) {
    // By index: a hook may add behaviours (they are visited too, already live). Only a hook
    // changes the object's side of the test, so it is asked again after each hook alone.
    const std::vector<Behaviour*>& behaviours = object->behaviours_;
    if (!HoldsLive(object)) return;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour->IsDestroyed() || behaviour->dying_) continue;
        if (!behaviour->awoken_) {
            behaviour->awoken_ = true;
            Call<&Behaviour::Awake>(behaviour, "Awake");
            Sync(behaviour);  // Awake may have changed anything
        } else if (!SetLive(behaviour, behaviour->enabled_)) {
            continue;  // awake, not dying, on an object that holds live ones: Sync's test is the flag
        }
        if (!HoldsLive(object)) return;
    }
}

bool ObjectRegistry::HoldsLive(const GameObject* object) {
    return object->hooksLive_ && object->activeInHierarchy_ && !object->destroying_ && !object->IsDestroyed();
}

// inline: a deactivation syncs every behaviour of its object; the object's side first, which
// is false there
[[gnu::always_inline]] inline void ObjectRegistry::Sync(Behaviour* behaviour) {
    SetLive(behaviour, HoldsLive(behaviour->gameObject()) && behaviour->awoken_ && behaviour->enabled_ &&
                           !behaviour->dying_ && !behaviour->IsDestroyed());
}

// inline: an activation sets every behaviour of its object live or not
[[gnu::always_inline]] inline bool ObjectRegistry::SetLive(Behaviour* behaviour, bool want) {
    if (want == behaviour->live_) return false;
    behaviour->live_ = want;
    if (want) {
        behaviour->hooksOff_ = 0;
        AddLive(behaviour);
        if (!behaviour->started_ && !behaviour->startQueued_) {
            behaviour->startQueued_ = true;
            startQueue_.push_back(behaviour);
        }
        if (!(behaviour->activationHooks_ & Behaviour::kOnEnableHook)) return false;
        Call<&Behaviour::OnEnable>(behaviour, "OnEnable");
        return true;
    }
    // a live behaviour has its places in the families of the hooks it has on
    for (unsigned families = PlacedFamilies(behaviour); families != 0; families &= families - 1) {
        RemoveLiveFrom(behaviour, std::countr_zero(families));
    }
    if (!(behaviour->activationHooks_ & Behaviour::kOnDisableHook)) return false;
    Call<&Behaviour::OnDisable>(behaviour, "OnDisable");
    return true;
}

// inline: every enable makes its places in up to four families
[[gnu::always_inline]] inline void ObjectRegistry::AddLiveIn(Behaviour* behaviour, int family,
                                                             const Behaviour::LiveEntry& entry) {
    std::vector<Behaviour::LiveEntry>& list = live_[family].ListOf(behaviour->updateOrder_);
    behaviour->liveList_[family] = &list;
    behaviour->liveIndex_[family] = list.size();
    list.push_back(entry);
}

[[gnu::always_inline]] inline void ObjectRegistry::AddLive(Behaviour* behaviour) {
    unsigned families = PlacedFamilies(behaviour);
    if (families == 0) return;  // most of a pooled copy's behaviours: no entry to make
    const Behaviour::LiveEntry entry = NewLiveEntry(behaviour);
    for (; families != 0; families &= families - 1) AddLiveIn(behaviour, std::countr_zero(families), entry);
}

void ObjectRegistry::RemoveLive(Behaviour* behaviour) {
    for (int family = 0; family < kFamilies; ++family) RemoveLiveFrom(behaviour, family);
}

[[gnu::always_inline]] inline void ObjectRegistry::RemoveLiveFrom(Behaviour* behaviour, int family) {
    if (Behaviour::LiveEntry* entry = LiveEntryOf(behaviour, family)) {
        if (entry->stamp != Behaviour::kUnstarted) behaviour->phaseStamp_ = std::max(behaviour->phaseStamp_, entry->stamp);
        // a hole carries the unstarted stamp, so a phase passes it by the stamp's test alone
        entry->behaviour = nullptr;
        entry->stamp = Behaviour::kUnstarted;
        ++live_[family].holes;
    }
    behaviour->liveList_[family] = nullptr;
}

void ObjectRegistry::OnFrameHooksSwitched(Behaviour* behaviour, std::uint8_t hooks, bool on) {
    const unsigned before = behaviour->frameHooks_ & ~behaviour->hooksOff_;
    behaviour->hooksOff_ = static_cast<std::uint8_t>(on ? behaviour->hooksOff_ & ~hooks : behaviour->hooksOff_ | hooks);
    if (!behaviour->live_) return;  // the next enable places what is on
    const unsigned after = behaviour->frameHooks_ & ~behaviour->hooksOff_;
    // the hooks that changed, in the order of their bits
    for (unsigned changed = before ^ after; changed != 0; changed &= changed - 1) {
        const int hook = std::countr_zero(changed);
        if (after >> hook & 1u) {
            AddLiveIn(behaviour, kFixedUpdateFamily + hook, NewLiveEntry(behaviour));
        } else {
            RemoveLiveFrom(behaviour, kFixedUpdateFamily + hook);
        }
    }
}

Behaviour::LiveEntry* ObjectRegistry::LiveEntryOf(Behaviour* behaviour, int family) {
    std::vector<Behaviour::LiveEntry>* list = behaviour->liveList_[family];
    const std::size_t index = behaviour->liveIndex_[family];
    if (!list || index >= list->size() || (*list)[index].behaviour != behaviour) return nullptr;
    return &(*list)[index];
}

void ObjectRegistry::OnUpdateOrderChanged(Behaviour* behaviour) {
    if (!behaviour->live_) return;
    RemoveLive(behaviour);
    AddLive(behaviour);
}

std::vector<GameObject*>& ObjectRegistry::Scratch() {
    if (scratchDepth_ == static_cast<int>(scratch_.size())) scratch_.push_back(std::make_unique<std::vector<GameObject*>>());
    std::vector<GameObject*>& list = *scratch_[static_cast<std::size_t>(scratchDepth_++)];
    list.clear();
    return list;
}

void ObjectRegistry::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const {
    out.push_back(object);
    for (Transform* child : object->transform_->children_) CollectSubtree(child->gameObject(), out);
}

void ObjectRegistry::RefreshActivity(GameObject* object) {
    // Flags first, for the whole subtree, so hooks see a settled hierarchy; then hooks in
    // depth-first order. Raw pointers stay valid until FreeDead, which never runs inside a
    // hook; a hook may destroy what follows, hence the IsDestroyed tests.
    // Every other object's flag agrees with its own flag and its parent's (each change of
    // either comes through here), so when this object's does not change nothing below does:
    // a re-parent within active parents costs no walk.
    const bool active = ActivityFromParent(object);
    if (object->activeInHierarchy_ == active) return;
    if (ChildrenKeepActivity(object, active)) {
        // the walk below would list just this object: a pooled copy most often has no child
        // or only inactive ones (a shot's visual is parked under it, switched off)
        object->activeInHierarchy_ = active;
        RunActivityHooks(object);
        return;
    }
    std::vector<GameObject*>& changed = Scratch();
    MarkActivity(object, changed);
    for (std::size_t n = 0; n < changed.size(); ++n) RunActivityHooks(changed[n]);
    ReleaseScratch();
}

// inline: every activation runs it, most for one object
[[gnu::always_inline]] inline void ObjectRegistry::RunActivityHooks(GameObject* node) {
    if (node->IsDestroyed() || !node->hooksLive_) return;
    if (node->activeInHierarchy_) {
        Awaken(node);
        return;
    }
    // Sync for each: a hook may have made the object active again
    const std::vector<Behaviour*>& behaviours = node->behaviours_;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour->IsDestroyed()) continue;
        if (behaviour->firstRoutine_) RoutineScheduler::Get().StopAll(behaviour);
        Sync(behaviour);
    }
}

bool ObjectRegistry::ChildrenKeepActivity(const GameObject* object, bool active) {
    for (const Transform* child : object->transform_->children_) {
        const GameObject* node = child->gameObject();
        if ((node->activeSelf_ && active) != node->activeInHierarchy_) return false;
    }
    return true;
}

bool ObjectRegistry::ActivityFromParent(const GameObject* node) {
    const Transform* parent = node->transform_->parent_;
    return node->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
}

void ObjectRegistry::MarkActivity(GameObject* node, std::vector<GameObject*>& changed) {
    const bool active = ActivityFromParent(node);
    if (active == node->activeInHierarchy_) return;  // nothing below changes either
    node->activeInHierarchy_ = active;
    changed.push_back(node);
    for (Transform* child : node->transform_->children_) MarkActivity(child->gameObject(), changed);
}

void ObjectRegistry::OnAttached(GameObject* owner, Component* component) {
    auto* behaviour = BehaviourOf(component);
    if (!behaviour || !owner->hooksLive_ || !owner->activeInHierarchy_ || owner->destroying_) return;
    behaviour->awoken_ = true;
    Call<&Behaviour::Awake>(behaviour, "Awake");
    Sync(behaviour);
}

void ObjectRegistry::OnActivityChanged(GameObject* object) { RefreshActivity(object); }

void ObjectRegistry::OnParentChanged(GameObject* object) {
    Transform* parent = object->transform_->parent_;
    // A child is always in its parent's scene (a new parent hands its scene to the whole
    // subtree, and only roots change scene otherwise), so an object already in the new
    // parent's scene has its subtree there too.
    if (parent && parent->gameObject()->sceneHandle_ != object->sceneHandle_) {
        int scene = parent->gameObject()->sceneHandle_;
        std::vector<GameObject*>& subtree = Scratch();
        CollectSubtree(object, subtree);
        for (GameObject* node : subtree) node->sceneHandle_ = scene;
        ReleaseScratch();
    }
    // most re-parents keep the flag (a pooled copy moves while switched off): no walk's call
    if (ActivityFromParent(object) != object->activeInHierarchy_) RefreshActivity(object);
}

void ObjectRegistry::OnEnabledChanged(Behaviour* behaviour) { Sync(behaviour); }

// ---- destruction

void ObjectRegistry::Destroy(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (!running_) {
        DestroyImmediate(object);
        return;
    }
    pendingDestroys_.emplace_back(object);
}

void ObjectRegistry::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component)) {
            Log::Error("a transform goes only with its game object ('" + component->name() + "')");
            return;
        }
        DestroyComponent(component);
    } else {
        Log::Error("'" + object->name() + "' is an asset: the resource store releases it");
    }
}

void ObjectRegistry::DestroyComponent(Component* component) {
    auto* behaviour = BehaviourOf(component);
    if (behaviour) {
        if (behaviour->dying_) return;
        behaviour->dying_ = true;
        RoutineScheduler::Get().StopAll(behaviour);
        Sync(behaviour);
        if (behaviour->awoken_) Call<&Behaviour::OnDestroy>(behaviour, "OnDestroy");
        RemoveLive(behaviour);
        behaviour->live_ = false;
    }
    component->MarkDestroyed();
    ++component->gameObject()->componentChanges_;
    componentSweeps_.emplace_back(component->gameObject());
}

void ObjectRegistry::DestroyGameObject(GameObject* object) {
    if (object->destroying_) return;
    std::vector<GameObject*>& subtree = Scratch();
    CollectSubtree(object, subtree);
    for (GameObject* node : subtree) node->destroying_ = true;
    RoutineScheduler& routines = RoutineScheduler::Get();
    // OnDisable for every live behaviour, then OnDestroy for every awoken one
    for (GameObject* node : subtree) {
        for (std::size_t i = 0; i < node->behaviours_.size(); ++i) {
            Behaviour* behaviour = node->behaviours_[i];
            if (behaviour->IsDestroyed()) continue;
            routines.StopAll(behaviour);
            Sync(behaviour);
        }
    }
    for (GameObject* node : subtree) {
        for (std::size_t i = 0; i < node->behaviours_.size(); ++i) {
            Behaviour* behaviour = node->behaviours_[i];
            if (behaviour->IsDestroyed() || behaviour->dying_) continue;
            behaviour->dying_ = true;
            if (behaviour->awoken_) Call<&Behaviour::OnDestroy>(behaviour, "OnDestroy");
        }
    }
    // A hook may have hung new objects under the dying ones: they go too, without hooks.
    subtree.clear();
    CollectSubtree(object, subtree);
    for (GameObject* node : subtree) {
        node->destroying_ = true;
        for (auto& component : node->components_) {
            if (auto* behaviour = BehaviourOf(component.get())) {
                routines.StopAll(behaviour);
                RemoveLive(behaviour);
                behaviour->live_ = false;
            }
            if (!component->IsDestroyed()) component->MarkDestroyed();
        }
        node->MarkDestroyed();
        std::size_t index = node->registryIndex_;
        if (index < objects_.size() && objects_[index].get() == node) {
            deadObjects_.push_back(std::move(objects_[index]));
            ++objectHoles_;
        }
    }
    if (Transform* parent = object->transform_->parent_) {
        parent->RemoveChild(object->transform_);
        object->transform_->parent_ = nullptr;
        object->transform_->MarkSubtreeDirty();
    }
    ReleaseScratch();
}

void ObjectRegistry::DontDestroyOnLoad(Object* target) {
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (!object) {
        if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
    }
    if (!object || object->IsDestroyed()) return;
    if (object->transform_->parent_) {
        Log::Once(LogLevel::Warning, "dont-destroy-child:" + object->name(),
                  "only a root object can be kept across scene loads: '" + object->name() + "'");
        return;
    }
    std::vector<GameObject*>& subtree = Scratch();
    CollectSubtree(object, subtree);
    for (GameObject* node : subtree) node->sceneHandle_ = Scene::kDontDestroyOnLoad;
    ReleaseScratch();
}

void ObjectRegistry::DestroySceneObjects() {
    std::vector<Ref<GameObject>> roots;
    for (const auto& object : objects_) {
        if (!object || object->IsDestroyed() || object->destroying_) continue;
        if (object->transform_->parent_ || object->sceneHandle_ == Scene::kDontDestroyOnLoad) continue;
        roots.emplace_back(object.get());
    }
    for (const Ref<GameObject>& root : roots) {
        if (root) DestroyImmediate(root.get());
    }
}

bool ObjectRegistry::HasSceneObjects() const {
    for (const auto& object : objects_) {
        if (!object || object->IsDestroyed() || object->destroying_) continue;
        if (!object->transform_->parent_ && object->sceneHandle_ != Scene::kDontDestroyOnLoad) return true;
    }
    return false;
}

void ObjectRegistry::FlushDestroys() {
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        Object* object = pendingDestroys_[i].get();
        if (object) DestroyImmediate(object);
    }
    pendingDestroys_.clear();
}

void ObjectRegistry::FreeDead() {
    // the typed lists forget the dead while their memory is still there to ask
    if (!componentSweeps_.empty() || !deadObjects_.empty()) DropDeadFromTypedLists();
    for (const Ref<GameObject>& owner : componentSweeps_) {
        if (!owner) continue;  // went whole; freed with its object
        std::erase_if(owner->behaviours_, [](const Behaviour* behaviour) { return behaviour->IsDestroyed(); });
        auto& components = owner->components_;
        for (auto& component : components) {
            if (component->IsDestroyed()) deadComponents_.push_back(std::move(component));
        }
        components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
    }
    componentSweeps_.clear();

    // Holes are closed once they are a quarter of a list: each death costs a constant share
    // of a compaction, and the walks skip at most a third more places meanwhile.
    if (objectHoles_ * 4 > objects_.size()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            if (!objects_[i]) continue;
            if (kept != i) {
                objects_[kept] = std::move(objects_[i]);
                objects_[kept]->registryIndex_ = kept;
            }
            ++kept;
        }
        objects_.resize(kept);
        objectHoles_ = 0;
    }
    // The same for the live lists a frame phase walks. The broadcasts' lists are walked only
    // by the broadcasts, so they wait until their holes are three quarters of them, and a
    // compaction then costs a third as much a hole.
    for (int which = 0; which < kFamilies; ++which) {
        LiveFamily& family = live_[which];
        std::size_t places = 0;
        for (const auto& [order, list] : family.byOrder) places += list.size();
        const std::size_t holesShare = which == kBroadcastFamily ? 3 : 1;  // in quarters
        if (family.holes * 4 <= places * holesShare) continue;
        for (auto& [order, list] : family.byOrder) {
            // through a local pointer and count: the writes to the behaviours cannot move them
            Behaviour::LiveEntry* entries = list.data();
            const std::size_t count = list.size();
            std::size_t kept = 0;
            while (kept < count && entries[kept].behaviour) ++kept;  // these keep their place
            for (std::size_t i = kept; i < count; ++i) {
                Behaviour* behaviour = entries[i].behaviour;
                if (!behaviour) continue;
                entries[kept] = entries[i];
                behaviour->liveIndex_[which] = kept;
                ++kept;
            }
            list.resize(kept);
        }
        family.holes = 0;
    }

    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                     [](Behaviour* behaviour) { return behaviour->IsDestroyed(); }),
                      startQueue_.end());

    // Destructors may touch the engine; take the lists first.
    std::vector<std::unique_ptr<Component>> components;
    components.swap(deadComponents_);
    std::vector<std::unique_ptr<GameObject>> objects;
    objects.swap(deadObjects_);
    components.clear();
    objects.clear();
    // the emptied lists go back, so a frame that destroys something allocates no list
    if (deadComponents_.empty()) deadComponents_.swap(components);
    if (deadObjects_.empty()) deadObjects_.swap(objects);
}

// ---- per frame

void ObjectRegistry::RunStarts() {
    std::size_t count = startQueue_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = startQueue_[i];
        behaviour->startQueued_ = false;
        if (behaviour->IsDestroyed() || !behaviour->live_ || behaviour->started_) continue;
        behaviour->started_ = true;
        for (int family = 0; family < kFamilies; ++family) {
            if (Behaviour::LiveEntry* entry = LiveEntryOf(behaviour, family)) entry->stamp = behaviour->phaseStamp_;
        }
        Call<&Behaviour::Start>(behaviour, "Start");
    }
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count));
}

template <ObjectRegistry::Hook hook>
void ObjectRegistry::RunPhase(int family, const char* hookName) {
    // Walks the list as it grows: a started behaviour enabled again during the phase (a
    // pooled copy given back and handed out again) gets the phase from its new place unless
    // it had it already; a new one waits for its Start. The stamp allows one call per phase
    // (every earlier phase's serial is lower, and an unstarted one's stamp is above them all).
    const std::uint64_t serial = ++phaseSerial_;
    for (auto& [order, list] : live_[family].byOrder) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Ask for the behaviours a few places ahead, then for their transforms' local
            // placement (what a frame hook most often touches), so they arrive while these
            // run: behaviours are far apart once there are many. Listed ones live until FreeDead;
            // a hole's null is asked for too (a hint never faults), so the far one needs no test.
            const std::size_t size = list.size();
            if (i + kLookAhead < size) {
                if (i + 2 * kLookAhead < size) Prefetch(list[i + 2 * kLookAhead].behaviour);
                if (const Behaviour* soon = list[i + kLookAhead].behaviour) Prefetch(&soon->transform()->localPosition_);
            }
            Behaviour::LiveEntry& entry = list[i];
            if (entry.stamp >= serial) continue;  // a hole, unstarted, or called in this phase
            entry.stamp = serial;
            // may add to the list: entry is not read after
            Call<hook>(entry.behaviour, hookName);
        }
    }
}

void ObjectRegistry::RunFixedUpdate() { RunPhase<&Behaviour::FixedUpdate>(kFixedUpdateFamily, "FixedUpdate"); }

void ObjectRegistry::RunUpdate() { RunPhase<&Behaviour::Update>(kUpdateFamily, "Update"); }

void ObjectRegistry::RunLateUpdate() { RunPhase<&Behaviour::LateUpdate>(kLateUpdateFamily, "LateUpdate"); }

void ObjectRegistry::BroadcastApplicationPause(bool paused) {
    for (auto& [order, list] : live_[kBroadcastFamily].byOrder) {
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            Behaviour* behaviour = list[i].behaviour;
            if (!behaviour) continue;
            try {
                behaviour->OnApplicationPause(paused);
            } catch (const std::exception& e) {
                Log::Error("OnApplicationPause of '" + behaviour->gameObject()->name() + "' failed: " + e.what());
            }
        }
    }
}

void ObjectRegistry::BroadcastApplicationQuit() {
    for (auto& [order, list] : live_[kBroadcastFamily].byOrder) {
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            if (Behaviour* behaviour = list[i].behaviour) Call<&Behaviour::OnApplicationQuit>(behaviour, "OnApplicationQuit");
        }
    }
}

// ---- typed look-ups

bool ObjectRegistry::Findable(const Component* component, bool includeInactive) {
    if (component->IsDestroyed()) return false;
    const GameObject* object = component->gameObject();
    if (object->IsDestroyed() || object->destroying_) return false;
    return includeInactive || object->activeInHierarchy();
}

std::size_t ObjectRegistry::TypedList(std::type_index type, Matcher matches) {
    auto found = typedByType_.find(type);
    if (found != typedByType_.end()) return found->second;
    const std::size_t index = typed_.size();
    typed_.push_back({matches, {}});
    typedByType_.emplace(type, index);
    membership_.clear();
    std::vector<Component*>& members = typed_.back().members;
    for (const auto& object : objects_) {
        if (!object) continue;
        for (const auto& component : object->components_) {
            if (!component->IsDestroyed() && matches(component.get())) members.push_back(component.get());
        }
    }
    return index;
}

void ObjectRegistry::IndexComponent(Component* component) {
    if (typed_.empty()) return;
    const Component& self = *component;
    auto [entry, added] = membership_.try_emplace(std::type_index(typeid(self)));
    if (added) {
        for (std::size_t i = 0; i < typed_.size(); ++i) {
            if (typed_[i].matches(component)) entry->second.push_back(i);
        }
    }
    for (std::size_t list : entry->second) typed_[list].members.push_back(component);
}

void ObjectRegistry::DropDeadFromTypedLists() {
    for (Typed& typed : typed_) {
        std::erase_if(typed.members, [](const Component* component) { return component->IsDestroyed(); });
    }
}

int ObjectRegistry::LiveObjectCount() const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [](const auto& object) {
        return object && !object->IsDestroyed();
    }));
}

void ObjectRegistry::Reset() {
    buildDepth_ = 0;
    built_.clear();
    // destruction hooks may make objects of their own: those go too, a few rounds deep
    for (int pass = 0; pass < 4 && LiveObjectCount() > 0; ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& object : objects_) {
            if (object && !object->IsDestroyed() && !object->transform_->parent_) roots.emplace_back(object.get());
        }
        for (const Ref<GameObject>& root : roots) {
            if (root) DestroyImmediate(root.get());
        }
    }
    pendingDestroys_.clear();
    FreeDead();
    objects_.clear();
    for (LiveFamily& family : live_) family = LiveFamily{};
    objectHoles_ = 0;
    for (Typed& typed : typed_) typed.members.clear();
    startQueue_.clear();
    activeScene_ = 2;
    running_ = true;
}

}  // namespace engine

#pragma once
// ObjectPool: the scene's pool of template copies, looked up by template name. A typed
// spawn uses the class name of the wanted component as the template name, so every pooled
// template is named after its main class.
//
// Ownership: the pool owns its idle copies (inactive children of its object); spawned
// copies belong to whoever placed them until they are given back with Despawn. The pool
// sits on the scene's pool holder (Pool_World, Pool_Lobby), which sets DataList on its
// template; ClearPool destroys the pool with its holder at a scene switch.
//
// Callers may rely on:
// - Reuse is first in, first out per name: the copy idle longest comes back first.
// - A name with no idle copy grows the pool by one copy. A name with no entry in DataList
//   is logged once; when a template of that name is registered it becomes an entry, so a
//   spawn of a registered template never fails. An unknown name gives none.
// - A delayed Despawn waits game time on the pool (it stops while the game is paused and
//   ends with the pool). It gives back only the copy it was asked for: when that copy was
//   given back and handed out again meanwhile, the delayed call does nothing.
// - Giving a copy back ends its life (GameObject::NextGeneration on every object of the copy):
//   a PoolRef to it, to one of its children or to any of their components taken while it was
//   out reads as absent from then on, also once it is handed out again; a plain Ref still
//   reads the (idle or reused) copy. Another copy of the pool parked under it keeps its life.
// - ComponentOf gives what GetComponent gives on the object; for a copy of this pool it is
//   looked up once per type and kept while the copy's components stay the same.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/StringHash.h"
#include "engine/base/TypeName.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"

// One template entry of a pool, set on the pool holder's template.
struct ObjectPoolData {
    std::string Category;  // grouping for authors only
    engine::Ref<engine::Template> Prefab;
    int Count = 1;  // copies made when the pool loads

    // The template's own local placement, as its copies come out of the builder; known
    // once the pool made a copy (identity before).
    engine::Vector3 Pos() const { return pos_; }
    engine::Quaternion Rot() const { return rot_; }
    engine::Vector3 Scale() const { return scale_; }

private:
    friend class ObjectPool;
    engine::Vector3 pos_;
    engine::Quaternion rot_;
    engine::Vector3 scale_ = engine::Vector3::one();
    bool placementKnown_ = false;
};

// One copy of a template: its template's name and its object.
struct PooledObjectData {
    PooledObjectData(std::string type, engine::GameObject* object) : Type(std::move(type)), Object(object) {}

    std::string Type;
    engine::Ref<engine::GameObject> Object;
};

class ObjectPool final : public engine::Behaviour {
public:
    // the pool of the current scene: the last one created
    static ObjectPool* Inst() { return inst_.get(); }
    static bool IsValid() { return static_cast<bool>(inst_); }
    // Thin the particles of new copies; set by the quality control.
    static inline bool LowSpec = false;

    // the template entries, in author order (set on the holder's template)
    // A deque, so entries keep their address when a registered template is added.
    std::deque<ObjectPoolData> DataList;

    // filling and emptying
    // Makes Count copies of every entry, in order.
    void Load();
    // A new idle copy of the entry (none for a missing entry or template).
    PooledObjectData* AddPooledObjectData(ObjectPoolData* data);
    PooledObjectData* AddPooledObjectData(std::string_view type);
    // Destroys every child of the pool (end of frame) and forgets the idle copies.
    void Clear();
    void Reload();

    // The first entry whose template has that name; for a name without one, an entry made
    // from the registered template of that name (see above), else none.
    ObjectPoolData* GetData(std::string_view name);

    // instance spawning and giving back
    // An idle copy of the named template (grown when none is idle), active and still under
    // the pool; none for an unknown name.
    engine::Transform* Spawn(std::string_view type);
    template <typename T>
    engine::Transform* Spawn() {
        return Spawn(engine::TypeName<T>());
    }
    // Takes back a copy this pool handed out (inactive, under the pool); false otherwise.
    bool RestoreObject(engine::Transform* t);
    // Halves the particle emission of a new copy at low quality (see ObjectPool.cpp).
    void UpdateSpec(engine::GameObject* go) const;

    // counts, for checks and tests
    int IdleCount(std::string_view type) const;
    int SpawnedCount() const;

    // static forms: they use the current pool
    static bool IsLoading() { return false; }
    // Spawns and places the copy under parent (none: the scene root) at local pos/rot/scale.
    static engine::Transform* Spawn(std::string_view name, const engine::Vector3& pos, const engine::Quaternion& rot,
                                    const engine::Vector3& scale, engine::Transform* parent);
    static engine::Transform* Spawn(std::string_view name, engine::Transform* parent);
    template <typename T>
    static T* Spawn(std::string_view name, engine::Transform* parent) {
        return ComponentOf<T>(Spawn(name, parent));
    }
    template <typename T>
    static T* Spawn(engine::Transform* parent, bool isWorldPos) {
        return Spawn<T>(engine::Vector3::zero(), parent, isWorldPos);
    }
    template <typename T>
    static T* Spawn(const engine::Vector3& pos, engine::Transform* parent, bool isWorldPos) {
        return ComponentOf<T>(SpawnPlaced(engine::TypeName<T>(), pos, parent, isWorldPos));
    }
    // The object's component T (none for none); see above.
    template <typename T>
    static T* ComponentOf(engine::Transform* t);
    // Placed as the template places itself; logs "not found: <name>" when nothing spawned.
    static engine::Transform* SpawnOriginal(std::string_view name, engine::Transform* parent);
    // An unpooled, active copy at the world origin; none for an unknown name.
    static engine::Transform* SpawnInstantiate(std::string_view name);
    template <typename T>
    static T* SpawnInstantiate(std::string_view name) {
        engine::Transform* t = SpawnInstantiate(name);
        return t ? t->GetComponent<T>() : nullptr;
    }
    // Detaches t and gives it back to the pool; without a pool it is destroyed. An object
    // the pool did not hand out stays detached and active; a copy already idle is left alone.
    static void Despawn(engine::Transform* t);
    static void Despawn(engine::Transform* t, float delay);
    // Parks a copy handed out where it stands, for its holder to take again with Unpark:
    // inactive and at a new life, as a give-back leaves it, but not idle. A copy parked under
    // another copy stays with it in the pool. When a spawn finds no idle copy of the name, it
    // takes the copy parked last before it grows the pool (the copy begins a new life again,
    // so a PoolRef the holder took after parking it reads absent). Despawn gives a parked copy
    // back as any other.
    static void Park(engine::Transform* t);
    // Takes back a copy this holder parked (placed as the holder wants it) and activates it.
    static void Unpark(engine::Transform* t);
    // The scene switch: the pool, its holder and every copy under it are destroyed at once.
    static void ClearPool();

protected:
    void Awake() override;

private:
    // a component found on a copy for a type, while the copy's components stay as they were
    struct Found {
        const std::type_info* type = nullptr;
        engine::Component* component = nullptr;
        std::uint32_t components = 0;
    };
    struct Copy;
    // First in, first out over one vector whose storage is kept: a steady flow of spawns and
    // give-backs allocates nothing (a deque allocates a block every few hundred give-backs).
    // It holds the copies themselves: an entry of copies_ keeps its place, and it leaves the
    // map only when popped from its queue or when Clear empties every queue.
    class IdleQueue {
    public:
        bool empty() const { return head_ == copies_.size(); }
        Copy* front() const { return copies_[head_]; }
        void pop_front() {
            if (++head_ == copies_.size()) {
                copies_.clear();
                head_ = 0;
            }
        }
        void push_back(Copy* copy) {
            if (head_ > 0 && copies_.size() == copies_.capacity()) {
                copies_.erase(copies_.begin(), copies_.begin() + static_cast<std::ptrdiff_t>(head_));
                head_ = 0;
            }
            copies_.push_back(copy);
        }
        auto begin() const { return copies_.begin() + static_cast<std::ptrdiff_t>(head_); }
        auto end() const { return copies_.end(); }
        // A copy is in its queue at most once, so room for every copy of the name ever made
        // means no give-back allocates, however many of them are idle at once.
        void MadeOne() {
            if (++made_ > copies_.capacity()) copies_.reserve(std::max(made_, 2 * copies_.capacity()));
        }

        // the copies of the name parked by their holders, the one parked longest first (linked
        // through the copies, so parking allocates nothing)
        Copy* parkedFirst = nullptr;
        Copy* parkedLast = nullptr;

    private:
        std::vector<Copy*> copies_;
        std::size_t head_ = 0;
        std::size_t made_ = 0;
    };
    struct Copy {
        Copy(int madeId, PooledObjectData made) : id(madeId), data(std::move(made)) {}

        int id;  // its key in copies_: the object's instance id
        PooledObjectData data;
        bool idle = true;
        // a shot is asked for as its class at its spawn and as its base at its hits: two types
        Found found[2];
        std::uint8_t nextFound = 0;
        // its name's idle queue, once known, so a give-back looks up no name (the map's
        // entries keep their place; Clear forgets them)
        IdleQueue* queue = nullptr;
        // parked by its holder (see Park), linked in its queue's parked list
        bool parked = false;
        Copy* parkedPrev = nullptr;
        Copy* parkedNext = nullptr;
    };

    static engine::Transform* SpawnPlaced(std::string_view name, const engine::Vector3& pos, engine::Transform* parent,
                                          bool isWorldPos);
    engine::Routine DelayedDespawn(engine::PoolRef<engine::Transform> t, float delay);
    // the local placement a copy takes under the pool: the world one it had out of it
    struct Placement {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };
    bool GoesBackInOneMove(const engine::Transform* t) const;
    Copy* AddCopy(ObjectPoolData* data);
    // the idle queue of a name, none before the name's first copy
    IdleQueue* QueueOf(std::string_view name);
    [[gnu::noinline]] IdleQueue* LookUpQueue(std::string_view name);
    // the front idle copy of the queue, forgetting copies destroyed by someone else
    Copy* TakeIdle(IdleQueue& queue);
    // the copy of the queue parked last, out of its holder's hands and under the pool
    Copy* TakeParked(IdleQueue& queue);
    void Unlink(Copy& copy);
    [[gnu::noinline]] void Forget(Copy* copy);
    void TakeBack(engine::Transform* t, Copy& copy, const Placement* kept);
    void IndexData();
    void EndLife(engine::Transform* root);
    // inline for a copy found before: a life asks for its shot and its visual several times,
    // with other copies asked for in between
    Copy* Find(const engine::GameObject* object) {
        if (!object) return nullptr;
        const int id = object->GetInstanceID();
        if (Copy* known = known_[KnownSlot(id)]; known && known->id == id) return known;
        return FindKept(object);
    }
    Copy* FindKept(const engine::GameObject* object);
    // Fibonacci hashing: a template's copies take ids at an even stride (their components'
    // ids lie between), which a remainder by a power of two would crowd into a few slots
    static std::size_t KnownSlot(int id) { return (static_cast<std::uint32_t>(id) * 2654435769u) >> (32 - kKnownBits); }
    // ComponentOf for a type not found on the copy yet, or changed since (copy none: not a copy)
    template <typename T>
    [[gnu::noinline]] static T* LookUp(Copy* copy, engine::GameObject* object);

    static inline engine::Ref<ObjectPool> inst_;

    // entries by template name (first of a name wins), rebuilt when DataList grows
    std::unordered_map<std::string, std::size_t, engine::StringHash, std::equal_to<>> dataIndex_;
    std::size_t indexedCount_ = 0;
    // every copy the pool made and still knows, by object id
    std::unordered_map<int, Copy> copies_;
    // idle copies per template name, the one given back first at the front
    std::unordered_map<std::string, IdleQueue, engine::StringHash, std::equal_to<>> idle_;
    // The queues of the last names spawned (their names are the map's keys, which keep their
    // place), so a steady flow of the same few names hashes none; Clear forgets them.
    struct RecentQueue {
        std::string_view name;
        IdleQueue* queue = nullptr;
    };
    std::array<RecentQueue, 4> recent_{};
    std::size_t nextRecent_ = 0;
    // The copies Find gave lately, by their id's slot (the last one found in a slot wins):
    // a copy's id is its key in copies_ as well, so only a copy that leaves the map leaves here.
    static constexpr int kKnownBits = 12;
    static constexpr std::size_t kKnown = std::size_t{1} << kKnownBits;
    std::array<Copy*, kKnown> known_{};
};

template <typename T>
T* ObjectPool::ComponentOf(engine::Transform* t) {
    static_assert(std::is_base_of_v<engine::Component, T>, "a pooled copy's component");
    if (!t) return nullptr;
    engine::GameObject* object = t->gameObject();
    Copy* copy = inst_ ? inst_->Find(object) : nullptr;
    if (!copy || !copy->data.Object) return LookUp<T>(nullptr, object);
    const std::uint32_t components = object->componentChanges();
    for (const Found& found : copy->found) {
        if (found.type == &typeid(T) && found.components == components) return static_cast<T*>(found.component);
    }
    return LookUp<T>(copy, object);
}

template <typename T>
T* ObjectPool::LookUp(Copy* copy, engine::GameObject* object) {
    T* component = object->GetComponent<T>();
    if (!copy) return component;
    const std::uint32_t components = object->componentChanges();
    copy->found[copy->nextFound] = {&typeid(T), component, components};
    copy->nextFound = static_cast<std::uint8_t>((copy->nextFound + 1) % 2);
    return component;
}

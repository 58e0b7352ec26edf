#include "world/ObjectPool.h"

#include "engine/base/Log.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Objects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "ui/EffectUtil.h"

namespace {

const engine::RegisteredReset resetLowSpec([] { ObjectPool::LowSpec = false; });

[[gnu::noinline]] bool NoPool(std::string_view name) {
    engine::Log::Once(engine::LogLevel::Error, "pool-missing:" + std::string(name),
                      "no object pool in the scene to spawn '" + std::string(name) + "'");
    return false;
}

// inline: every static spawn asks
bool RequirePool(std::string_view name) { return ObjectPool::IsValid() || NoPool(name); }

}  // namespace

void ObjectPool::Awake() { inst_ = this; }

// ---- filling and emptying

void ObjectPool::Load() {
    // A copy's Awake may spawn an unlisted name, which appends to DataList: walk by index
    // (entries keep their address in the deque; the appended ones load no copies).
    for (std::size_t n = 0, count = DataList.size(); n < count; ++n) {
        ObjectPoolData& data = DataList[n];
        for (int i = 0; i < data.Count; ++i) AddPooledObjectData(&data);
    }
}

PooledObjectData* ObjectPool::AddPooledObjectData(ObjectPoolData* data) {
    Copy* copy = AddCopy(data);
    return copy ? &copy->data : nullptr;
}

ObjectPool::Copy* ObjectPool::AddCopy(ObjectPoolData* data) {
    if (!data || !data->Prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(data->Prefab.get());
    if (!copy) return nullptr;
    engine::Transform* t = copy->transform();
    if (!data->placementKnown_) {
        data->pos_ = t->localPosition();
        data->rot_ = t->localRotation();
        data->scale_ = t->localScale();
        data->placementKnown_ = true;
    }
    copy->SetActive(false);
    t->SetParent(transform(), false);
    UpdateSpec(copy);
    const int id = copy->GetInstanceID();
    auto [entry, added] = copies_.try_emplace(id, id, PooledObjectData(data->Prefab->name(), copy));
    Copy& made = entry->second;
    made.queue = &idle_[made.data.Type];
    made.queue->MadeOne();
    made.queue->push_back(&made);
    return &made;
}

PooledObjectData* ObjectPool::AddPooledObjectData(std::string_view type) { return AddPooledObjectData(GetData(type)); }

void ObjectPool::Clear() {
    engine::Transform* node = transform();
    for (int i = node->childCount() - 1; i >= 0; --i) engine::Destroy(node->GetChild(i)->gameObject());
    std::erase_if(copies_, [](const auto& entry) { return entry.second.idle; });
    for (auto& [id, copy] : copies_) {
        copy.queue = nullptr;
        copy.parked = false;
        copy.parkedPrev = copy.parkedNext = nullptr;
    }
    idle_.clear();
    recent_ = {};
    known_ = {};
}

void ObjectPool::Reload() {
    Clear();
    Load();
}

ObjectPoolData* ObjectPool::GetData(std::string_view name) {
    IndexData();
    if (auto found = dataIndex_.find(name); found != dataIndex_.end()) return &DataList[found->second];
    const std::string key(name);
    if (!engine::Resources::HasTemplate(name)) {
        engine::Log::Once(engine::LogLevel::Warning, "pool-unknown:" + key, "the pool knows no template named '" + key + "'");
        return nullptr;
    }
    engine::Log::Once(engine::LogLevel::Warning, "pool-entry:" + key,
                      "the pool's list lacks '" + key + "': it grows from the registered template");
    ObjectPoolData data;
    data.Prefab = engine::Resources::Load<engine::Template>(name);
    data.Count = 0;
    if (!data.Prefab) return nullptr;
    DataList.push_back(std::move(data));
    IndexData();
    return &DataList.back();
}

void ObjectPool::IndexData() {
    for (; indexedCount_ < DataList.size(); ++indexedCount_) {
        const ObjectPoolData& data = DataList[indexedCount_];
        if (data.Prefab) dataIndex_.try_emplace(data.Prefab->name(), indexedCount_);
    }
}

// ---- spawning and giving back

// inline: a steady flow of spawns finds its names among the recent ones
[[gnu::always_inline]] inline ObjectPool::IdleQueue* ObjectPool::QueueOf(std::string_view name) {
    for (const RecentQueue& recent : recent_) {
        if (recent.queue && recent.name == name) return recent.queue;
    }
    return LookUpQueue(name);
}

// inline: every spawn takes one
[[gnu::always_inline]] inline ObjectPool::Copy* ObjectPool::TakeIdle(IdleQueue& queue) {
    while (!queue.empty()) {
        Copy* copy = queue.front();
        queue.pop_front();
        if (copy->data.Object) return copy;
        Forget(copy);  // destroyed by someone else
    }
    return nullptr;
}

engine::Transform* ObjectPool::Spawn(std::string_view type) {
    IdleQueue* queue = QueueOf(type);
    Copy* copy = queue ? TakeIdle(*queue) : nullptr;
    if (!copy && queue) copy = TakeParked(*queue);
    if (!copy) {
        Copy* added = AddCopy(GetData(type));
        if (!added) return nullptr;
        copy = TakeIdle(*added->queue);
        if (!copy) return nullptr;
    }
    copy->idle = false;
    known_[KnownSlot(copy->id)] = copy;
    engine::GameObject* object = copy->data.Object.get();
    object->SetActive(true);
    return object->transform();
}

ObjectPool::IdleQueue* ObjectPool::LookUpQueue(std::string_view name) {
    auto found = idle_.find(name);
    if (found == idle_.end()) return nullptr;
    recent_[nextRecent_] = {found->first, &found->second};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
    return &found->second;
}

// The holders of parked copies are themselves pooled, and a holder parks its copy as it goes
// back: the one that parked last comes out of its own pool last and needs its copy last, by
// when a copy given back meanwhile may be idle for it. Taking the copy parked longest would
// rob the holder next in line, which would rob the next one in turn.
ObjectPool::Copy* ObjectPool::TakeParked(IdleQueue& queue) {
    while (Copy* copy = queue.parkedLast) {
        Unlink(*copy);
        engine::GameObject* object = copy->data.Object.get();
        // one going with its holder (or gone) is left to that end
        if (!object || !engine::ObjectRegistry::Get().CanMove(object)) {
            Forget(copy);
            continue;
        }
        engine::Transform* t = object->transform();
        t->SetParent(transform(), false);
        EndLife(t);
        return copy;
    }
    return nullptr;
}

void ObjectPool::Unlink(Copy& copy) {
    IdleQueue& queue = *copy.queue;
    (copy.parkedPrev ? copy.parkedPrev->parkedNext : queue.parkedFirst) = copy.parkedNext;
    (copy.parkedNext ? copy.parkedNext->parkedPrev : queue.parkedLast) = copy.parkedPrev;
    copy.parkedPrev = copy.parkedNext = nullptr;
    copy.parked = false;
}

void ObjectPool::Forget(Copy* copy) {
    if (Copy*& known = known_[KnownSlot(copy->id)]; known == copy) known = nullptr;
    copies_.erase(copy->id);
}

bool ObjectPool::RestoreObject(engine::Transform* t) {
    if (!t) return false;
    Copy* copy = Find(t->gameObject());
    if (!copy || copy->idle) return false;
    TakeBack(t, *copy, nullptr);
    return true;
}

// kept: set as the copy's local placement once it is under the pool, before its hooks run
void ObjectPool::TakeBack(engine::Transform* t, Copy& copy, const Placement* kept) {
    if (copy.parked) Unlink(copy);
    t->SetParent(transform(), false);
    if (kept) {
        t->SetLocalPosition(kept->position);
        t->SetLocalRotation(kept->rotation);
        t->SetLocalScale(kept->scale);
    }
    t->gameObject()->SetActive(false);
    EndLife(t);
    copy.idle = true;
    if (!copy.queue) copy.queue = &idle_[copy.data.Type];
    copy.queue->push_back(&copy);
}

// A give-back first moves the copy to the scene root keeping its world placement, then under
// the pool keeping its local one. The first move changes only the local placement when it
// leaves a parent other than the pool, changes no activity, meets no component with parent
// hooks and neither move is refused (a copy or pool being destroyed, a cycle): then one move
// and the world placement set as the local one do the same.
bool ObjectPool::GoesBackInOneMove(const engine::Transform* t) const {
    const engine::GameObject* object = t->gameObject();
    const engine::Transform* pool = transform();
    const engine::ObjectRegistry& registry = engine::ObjectRegistry::Get();
    return t->parent() && t->parent() != pool && object->activeInHierarchy() == object->activeSelf() &&
           (!object->activeSelf() || gameObject()->activeInHierarchy()) && !object->hasParentHooks() &&
           registry.CanMove(object) && registry.CanMove(gameObject()) && !pool->IsChildOf(t);
}

// Every object of the copy begins a new life, so a handle to a child or to one of its
// components ends with the copy; a copy of this pool parked under it keeps its own life.
void ObjectPool::EndLife(engine::Transform* root) {
    root->gameObject()->NextGeneration();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (!Find(child->gameObject())) EndLife(child);
    }
}

ObjectPool::Copy* ObjectPool::FindKept(const engine::GameObject* object) {
    if (!object) return nullptr;
    const int id = object->GetInstanceID();
    auto entry = copies_.find(id);
    if (entry == copies_.end()) return nullptr;
    known_[KnownSlot(id)] = &entry->second;
    return &entry->second;
}

// Low quality halves every particle emitter of a new copy: a steady rate above 0 is halved,
// a burst of more than one particle keeps the lower half (3 -> 1, 2 -> 1). Effects whose
// settings say UseLowSpec false keep their counts.
void ObjectPool::UpdateSpec(engine::GameObject* go) const {
    if (!LowSpec || !go) return;
    if (const auto* settings = go->GetComponent<EffectUtil>(); settings && !settings->UseLowSpec) return;
    std::vector<engine::ParticleSystem*> systems;
    go->GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* system : systems) {
        engine::ParticleSystem::Emission emission = system->emission();
        if (emission.rateOverTime > 0.0f) emission.rateOverTime *= 0.5f;
        for (engine::ParticleSystem::Burst& burst : emission.bursts) {
            if (burst.count > 1) burst.count /= 2;
        }
        system->SetEmission(std::move(emission));
    }
}

int ObjectPool::IdleCount(std::string_view type) const {
    auto queue = idle_.find(type);
    if (queue == idle_.end()) return 0;
    int count = 0;
    for (const Copy* copy : queue->second) {
        if (copy->data.Object) ++count;
    }
    return count;
}

int ObjectPool::SpawnedCount() const {
    int count = 0;
    for (const auto& [id, copy] : copies_) {
        if (!copy.idle && copy.data.Object) ++count;
    }
    return count;
}

// ---- static forms

engine::Transform* ObjectPool::Spawn(std::string_view name, const engine::Vector3& pos, const engine::Quaternion& rot,
                                     const engine::Vector3& scale, engine::Transform* parent) {
    if (!RequirePool(name)) return nullptr;
    engine::Transform* t = inst_->Spawn(name);
    if (!t) return nullptr;
    t->SetParent(parent, false);
    t->SetLocalPosition(pos);
    t->SetLocalRotation(rot);
    t->SetLocalScale(scale);
    return t;
}

engine::Transform* ObjectPool::Spawn(std::string_view name, engine::Transform* parent) {
    return Spawn(name, engine::Vector3::zero(), engine::Quaternion::identity(), engine::Vector3::one(), parent);
}

engine::Transform* ObjectPool::SpawnPlaced(std::string_view name, const engine::Vector3& pos,
                                           engine::Transform* parent, bool isWorldPos) {
    if (!isWorldPos) return Spawn(name, pos, engine::Quaternion::identity(), engine::Vector3::one(), parent);
    engine::Transform* t = Spawn(name, parent);
    if (t) t->SetPosition(pos);
    return t;
}

engine::Transform* ObjectPool::SpawnOriginal(std::string_view name, engine::Transform* parent) {
    engine::Transform* t = IsValid() ? inst_->Spawn(name) : nullptr;
    if (!t) {
        engine::Log::Error("not found: " + std::string(name));
        return nullptr;
    }
    const ObjectPoolData* data = inst_->GetData(name);
    t->SetParent(parent, false);
    if (data) {
        t->SetLocalPosition(data->Pos());
        t->SetLocalRotation(data->Rot());
        t->SetLocalScale(data->Scale());
    }
    return t;
}

engine::Transform* ObjectPool::SpawnInstantiate(std::string_view name) {
    if (!RequirePool(name)) return nullptr;
    const ObjectPoolData* data = inst_->GetData(name);
    if (!data || !data->Prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(data->Prefab.get());
    if (!copy) return nullptr;
    engine::Transform* t = copy->transform();
    t->SetPosition(engine::Vector3::zero());
    t->SetRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    copy->SetActive(true);
    return t;
}

void ObjectPool::Despawn(engine::Transform* t) {
    if (!t) return;
    // A copy already back in the pool stays where it is: detached, it would be an idle copy
    // outside the pool, handed out from the scene root and missed by ClearPool.
    Copy* copy = inst_ ? inst_->Find(t->gameObject()) : nullptr;
    if (copy && copy->idle) return;
    if (copy && inst_->GoesBackInOneMove(t)) {
        const Placement kept{t->position(), t->rotation(), t->lossyScale()};
        inst_->TakeBack(t, *copy, &kept);
        return;
    }
    if (copy && !t->parent()) {  // at the scene root already: the detach below would do nothing
        inst_->TakeBack(t, *copy, nullptr);
        return;
    }
    t->SetParent(nullptr, true);
    if (inst_) {
        inst_->RestoreObject(t);
    } else {
        engine::Destroy(t->gameObject());
    }
}

void ObjectPool::Despawn(engine::Transform* t, float delay) {
    if (!t) return;
    if (delay <= 0.0f || !inst_) {
        Despawn(t);
        return;
    }
    const Copy* copy = inst_->Find(t->gameObject());
    if (copy && copy->idle) return;  // already given back: nothing to give back later
    inst_->StartCoroutine(inst_->DelayedDespawn(t, delay));
}

void ObjectPool::Park(engine::Transform* t) {
    if (!t) return;
    Copy* copy = inst_ ? inst_->Find(t->gameObject()) : nullptr;
    if (copy && copy->idle) return;  // given back already
    t->gameObject()->SetActive(false);
    if (!copy) {
        t->gameObject()->NextGeneration();
        return;
    }
    // listed only now: a hook of the deactivation may spawn, and must not take it
    inst_->EndLife(t);
    if (copy->parked) return;
    if (!copy->queue) copy->queue = &inst_->idle_[copy->data.Type];
    IdleQueue& queue = *copy->queue;
    copy->parked = true;
    copy->parkedPrev = queue.parkedLast;
    (queue.parkedLast ? queue.parkedLast->parkedNext : queue.parkedFirst) = copy;
    queue.parkedLast = copy;
}

void ObjectPool::Unpark(engine::Transform* t) {
    if (!t) return;
    if (Copy* copy = inst_ ? inst_->Find(t->gameObject()) : nullptr; copy && copy->parked) inst_->Unlink(*copy);
    t->gameObject()->SetActive(true);
}

// A copy given back meanwhile began a new life: the PoolRef reads absent and the call ends.
engine::Routine ObjectPool::DelayedDespawn(engine::PoolRef<engine::Transform> t, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (t) Despawn(t.get());
}

void ObjectPool::ClearPool() {
    ObjectPool* pool = inst_.get();
    if (!pool) return;
    pool->Clear();
    engine::DestroyImmediate(pool->gameObject());
}

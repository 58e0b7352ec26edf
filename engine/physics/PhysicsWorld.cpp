#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsSync.h"
#include "engine/physics/TriggerListener.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Ray casts of unbounded length are cut here: far beyond any stage.
constexpr float kLongestRay = 1.0e5f;

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }

// A position's x and y, taken as they lie side by side in it: one move where the field by field
// copy is two stores at every placing.
b2Vec2 PlaneOf(const Vector3& v) {
    static_assert(offsetof(Vector3, x) == offsetof(b2Vec2, x) && offsetof(Vector3, y) == offsetof(b2Vec2, y));
    b2Vec2 p;
    std::memcpy(&p, &v, sizeof p);
    return p;
}

bool LayerIn(int layer, int mask) { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u); }

bool ContainsPoint(const ColliderShape& shape, const b2Transform& xf, const b2Vec2& p) {
    bool inside = false;
    shape.ForEachPiece([&](const b2Shape& piece) {
        if (!inside && piece.TestPoint(xf, p)) inside = true;
    });
    return inside;
}

std::uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

const char* KindName(int kind) {
    static const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    return kNames[kind];
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders may die during static destruction after it.
    static PhysicsWorld* world = [] {
        auto* made = new PhysicsWorld();
        Runtime::AddHook(FramePhase::PhysicsStep, [] { PhysicsWorld::Get().Step(); });
        Runtime::AddResetHook([] { PhysicsWorld::Get().Reset(); });
        return made;
    }();
    return *world;
}

PhysicsWorld::PhysicsWorld() { std::fill(std::begin(collides_), std::end(collides_), 0xffffffffu); }

PhysicsWorld::PairKey PhysicsWorld::Key(int serialA, int serialB) {
    const auto lo = static_cast<std::uint64_t>(std::min(serialA, serialB));
    const auto hi = static_cast<std::uint64_t>(std::max(serialA, serialB));
    return (lo << 32) | hi;
}

// membership

void PhysicsWorld::Add(Collider* collider) {
    assert(collider->proxy_ < 0);
    // A new serial at every entry: contacts of one step and sorted query results go in the
    // order the colliders last entered the world, so it makes no difference which pooled
    // copy carries a collider. Contacts still listed for this step under the old serial reach
    // nobody: they were the collider's last time in the world.
    const int serial = nextSerial_++;
    if (collider->serial_ >= 0) bySerial_.Erase(collider->serial_);
    bySerial_.Insert(serial, collider);
    collider->serial_ = serial;
    if (!collider->shape_) collider->shape_ = std::make_unique<ColliderShape>();
    // Placed at the next step, or at the first read of it before then, where it stands then: a
    // pooled copy is mostly enabled before it is placed and turned for its new life.
    collider->placed_ = false;
    ++entered_;
    collider->filtered_ = false;
    collider->slot_ = colliders_.size();
    colliders_.push_back(collider);
    // filed under its filter at once, not under none and then again; the box it had is refiled
    // when it is placed, before any search
    std::uint32_t bit = 0, meets = 0, listens = 0;
    NewFilter(collider, bit, meets, listens);
    collider->proxy_ = grid_.Add(collider, collider->shape_->box, bit, meets, listens);
}

void PhysicsWorld::Remove(Collider* collider, bool reportExits) {
    if (collider->proxy_ < 0) return;
    // out of the world's lists first, so a listener's query during the exits no longer meets it
    grid_.Remove(collider->proxy_);
    collider->proxy_ = -1;
    Collider* last = colliders_.back();
    colliders_[collider->slot_] = last;
    last->slot_ = collider->slot_;
    colliders_.pop_back();
    if (collider->contacts_ == 0) return;

    const int serial = collider->serial_;
    // One contact (a shot that hit, mostly leaving in the call that told it the enter): its
    // key is found from the end of the list, where an enter of this step went, and taken out
    // with the rest kept in order, as the walk below would leave them.
    if (collider->contacts_ == 1) {
        auto at = contacts_.end();
        do {
            assert(at != contacts_.begin());
            --at;
        } while (Low(*at) != serial && High(*at) != serial);
        const PairKey key = *at;
        contacts_.erase(at);
        // Unlink and the exit's Report, with the two colliders looked up once for both: nothing
        // runs between them
        Collider* a = bySerial_.Find(Low(key));
        Collider* b = bySerial_.Find(High(key));
        if (a) --a->contacts_;
        if (b) --b->contacts_;
        if (reportExits && a && b) {
            Notify(a, b, Contact::Exit);
            Notify(b, a, Contact::Exit);
        }
        return;
    }
    // A listener may disable further colliders while these exits go out: their exits go on
    // the end of leaving_ and are taken off again before this one's loop ends.
    const std::size_t begin = leaving_.size();
    // its contacts go to leaving_ and the rest close up, in one pass and in order
    std::size_t kept = 0;
    for (PairKey key : contacts_) {
        if (Low(key) == serial || High(key) == serial) {
            leaving_.push_back(key);
        } else {
            contacts_[kept++] = key;
        }
    }
    contacts_.resize(kept);
    const std::size_t end = leaving_.size();
    for (std::size_t k = begin; k < end; ++k) Unlink(leaving_[k]);
    if (reportExits) {
        for (std::size_t k = begin; k < end; ++k) Report(leaving_[k], Contact::Exit, false);
    }
    leaving_.resize(begin);
}

void PhysicsWorld::Unlink(PairKey key) {
    for (int serial : {Low(key), High(key)}) {
        if (Collider* collider = bySerial_.Find(serial)) --collider->contacts_;
    }
}

void PhysicsWorld::Forget(Collider* collider) {
    // Still in the world only when its object dies without its hooks (the registry torn down
    // at exit): nothing around it may be called any more.
    Remove(collider, false);
    if (collider->serial_ >= 0) bySerial_.Erase(collider->serial_);
}

// the step

// Inline in the filter's check at every step: a character's receivers are asked at each.
[[gnu::always_inline]] inline std::uint32_t PhysicsWorld::ListenedLayers(const Collider& collider) {
    std::uint32_t listens = 0;
    for (const Collider::Receiver& receiver : collider.listeners_) listens |= receiver.listener->TriggerLayers();
    return listens;
}

// Inline in the step's loop over every collider: most of them only moved or stand still.
[[gnu::always_inline]] inline void PhysicsWorld::Place(Collider* collider, bool matrixHeld) {
    assert(collider->proxy_ >= 0);
    Transform* t = collider->transform();
    // A collider whose transform did not change since it was placed, with the same pieces,
    // stands where it stood: only its filter is looked at again.
    if (collider->placed_ && t->worldChanges() == collider->placedFor_) {
        Filter(collider, matrixHeld);
        return;
    }
    // The pieces hold the object's rotation and scale, so a collider that only moved keeps
    // them and is only placed anew; its axes are not even read while the transform says only
    // translations changed. A reshape refreshes the whole world placement first, so the
    // position after it is the refreshed one, with no composition of its own.
    if (!collider->placed_ || t->linearChanges() != collider->shapedFor_) Reshape(collider);
    const Vector3 origin = t->position();
    ColliderShape& shape = *collider->shape_;
    collider->depth_ = origin.z;
    shape.PlaceAt(PlaneOf(origin));
    collider->placedFor_ = t->worldChanges();
    collider->placed_ = true;
    grid_.Move(collider->proxy_, shape.box);
    Filter(collider, matrixHeld);
}

void PhysicsWorld::SyncOne(Collider* collider) { Place(collider, false); }

void PhysicsWorld::Reshape(Collider* collider) {
    Transform* t = collider->transform();
    const Vector3 xAxis = t->TransformVector(Vector3::right());
    const Vector3 yAxis = t->TransformVector(Vector3::up());
    collider->RefreshShape(LinearMap2{{xAxis.x, xAxis.y}, {yAxis.x, yAxis.y}});
    collider->shapedFor_ = t->linearChanges();
}

// Inline in Place: a shot's filter holds at almost every step.
[[gnu::always_inline]] inline void PhysicsWorld::Filter(Collider* collider, bool matrixHeld) {
    // every collider in the world was filtered at its entry
    assert(collider->filtered_);
    assert(!matrixHeld || collider->filterMatrix_ == matrixChanges_);
    const GameObject& owner = *collider->gameObject();
    const bool same = collider->filterComponents_ == owner.componentChanges() &&
                      collider->filterLayer_ == owner.layer() && (matrixHeld || collider->filterMatrix_ == matrixChanges_);
    if (same) {
        // no receivers (most shots): nothing of their state to ask
        if (collider->listeners_.empty()) return;
        // the same receivers, layer and matrix: only the layers the receivers listen to may have changed
        const std::uint32_t listens = ListenedLayers(*collider);
        if (listens != collider->filterListens_) Relisten(collider, listens);
        return;
    }
    Refilter(collider);
}

void PhysicsWorld::Relisten(Collider* collider, std::uint32_t listens) {
    std::uint32_t bit = 0, meets = 0;
    Settle(collider, collider->filterLayer_, listens, bit, meets);
    grid_.SetFilter(collider->proxy_, bit, meets, listens);
}

void PhysicsWorld::Refilter(Collider* collider) {
    std::uint32_t bit = 0, meets = 0, listens = 0;
    if (NewFilter(collider, bit, meets, listens)) grid_.SetFilter(collider->proxy_, bit, meets, listens);
}

// Inline in Add: a collider entering again has its receivers gathered already.
[[gnu::always_inline]] inline bool PhysicsWorld::NewFilter(Collider* collider, std::uint32_t& bit, std::uint32_t& meets,
                                                         std::uint32_t& listens) {
    // The matrix row of its layer now, and the layers its object's receivers listen to now:
    // a receiver's layers may follow its state, so they are asked at every step. The
    // receivers themselves are gathered again only when the object's components change (a
    // receiver added since the last step counts at this one).
    const GameObject& owner = *collider->gameObject();
    if (!collider->gathered_ || collider->filterComponents_ != owner.componentChanges()) {
        collider->listeners_.clear();
        for (const auto& owned : owner.components()) {
            Component* component = owned.get();
            if (component->IsDestroyed()) continue;
            if (TriggerListener* listener = component->AsTriggerListener()) {
                collider->listeners_.push_back({component, listener});
            }
        }
        collider->filterComponents_ = owner.componentChanges();
        collider->gathered_ = true;
    }
    listens = ListenedLayers(*collider);
    const int layer = owner.layer();
    if (collider->filtered_ && collider->filterLayer_ == layer && collider->filterListens_ == listens &&
        collider->filterMatrix_ == matrixChanges_) {
        return false;
    }
    Settle(collider, layer, listens, bit, meets);
    return true;
}

void PhysicsWorld::Settle(Collider* collider, int layer, std::uint32_t listens, std::uint32_t& bit, std::uint32_t& meets) {
    bit = LayerBit(layer);
    meets = bit ? collides_[layer] : 0u;
    collider->filterLayer_ = layer;
    collider->filterListens_ = listens;
    collider->filterMatrix_ = matrixChanges_;
    collider->filtered_ = true;
}

void PhysicsWorld::Sync() {
    // Every collider in the world was filtered under the matrix as it stood at its entry or at
    // the last step, whichever came later, so while the matrix has not changed since the last
    // step each one's filter is of the matrix as it stands. Nothing the placing calls changes
    // the matrix (nor the list walked here).
    if (matrixChanges_ == syncedMatrix_) {
        for (Collider* collider : colliders_) Place(collider, true);
    } else {
        for (Collider* collider : colliders_) Place(collider, false);
        syncedMatrix_ = matrixChanges_;
    }
    entered_ = 0;
}

void PhysicsWorld::SyncForQuery() {
    if (PhysicsSync::AutoSyncTransforms()) {
        Sync();
        return;
    }
    // those that entered since the last step, and only those
    if (entered_ == 0) return;
    for (Collider* collider : colliders_) {
        if (!collider->placed_) Place(collider, false);
    }
    entered_ = 0;
}

void PhysicsWorld::PlaceEntered(const Collider& collider) {
    // Its placement is the world's state, kept on the collider: a read places it.
    if (collider.proxy_ >= 0 && !collider.placed_) Place(const_cast<Collider*>(&collider), false);
}

// The broad phase gives every pair whose boxes overlap, of layers that meet, with a receiver on
// either side that listens to the other's layer; the pieces then decide. A pair nobody
// listens to is never sought: it could reach no receiver.
void PhysicsWorld::FindOverlaps() {
    overlaps_.clear();
    grid_.ForEachPair([this](void* userA, void* userB) {
        const Collider* a = static_cast<const Collider*>(userA);
        const Collider* b = static_cast<const Collider*>(userB);
        // an object never meets itself
        if (a->gameObject() == b->gameObject()) return;
        const ColliderShape& sa = *a->shape_;
        const ColliderShape& sb = *b->shape_;
        if (sa.Overlaps(sb)) overlaps_.push_back(Key(a->serial_, b->serial_));
    });
    std::sort(overlaps_.begin(), overlaps_.end());
}

void PhysicsWorld::Step() {
    Sync();
    FindOverlaps();

    enters_.clear();
    stays_.clear();
    exits_.clear();
    std::size_t i = 0, j = 0;
    while (i < contacts_.size() || j < overlaps_.size()) {
        if (j == overlaps_.size() || (i < contacts_.size() && contacts_[i] < overlaps_[j])) {
            exits_.push_back(contacts_[i++]);
        } else if (i == contacts_.size() || overlaps_[j] < contacts_[i]) {
            enters_.push_back(overlaps_[j++]);
        } else {
            stays_.push_back(contacts_[i]);
            ++i;
            ++j;
        }
    }
    // A contact counts as entered only once its enter goes out, so a collider that leaves the
    // world before then exits nothing it never entered.
    contacts_.assign(stays_.begin(), stays_.end());

    for (PairKey key : exits_) Unlink(key);

    for (PairKey key : exits_) Report(key, Contact::Exit, false);
    for (PairKey key : enters_) {
        // both still in the world (a report before may have taken one out or destroyed it)
        Collider* a = InWorld(Low(key));
        Collider* b = a ? InWorld(High(key)) : nullptr;
        if (!b) continue;
        // mostly at the end: a shot's contact is gone again by the next enter
        const auto at = std::lower_bound(contacts_.begin(), contacts_.end(), key);
        if (at == contacts_.end()) {
            contacts_.push_back(key);
        } else {
            contacts_.insert(at, key);
        }
        ++a->contacts_;
        ++b->contacts_;
        // in contact now: the first side hears it at once
        Notify(a, b, Contact::Enter);
        if (InContact(key)) Notify(b, a, Contact::Enter);
    }
    for (PairKey key : stays_) Report(key, Contact::Stay, true);
}

Collider* PhysicsWorld::InWorld(int serial) const {
    Collider* collider = bySerial_.Find(serial);
    return collider && collider->proxy_ >= 0 ? collider : nullptr;
}

bool PhysicsWorld::InContact(PairKey key) const { return std::binary_search(contacts_.begin(), contacts_.end(), key); }

void PhysicsWorld::Report(PairKey key, Contact kind, bool onlyWhileInContact) {
    Collider* a = bySerial_.Find(Low(key));
    Collider* b = bySerial_.Find(High(key));
    if (!a || !b) return;
    if (onlyWhileInContact && !InContact(key)) return;
    Notify(a, b, kind);
    if (onlyWhileInContact && !InContact(key)) return;
    Notify(b, a, kind);
}

void PhysicsWorld::Notify(Collider* self, Collider* other, Contact kind) {
    GameObject* owner = self->gameObject();
    if (self->IsDestroyed() && kind != Contact::Exit) return;
    const auto& components = owner->components();
    std::size_t from = 0;
    const std::uint32_t changes = owner->componentChanges();
    if (self->gathered_ && self->filterComponents_ == changes) {
        // Gathered at these components: the walk below would call only these, in this order
        // (none for a shot). Once a visit adds or destroys a component, the walk goes on after
        // that receiver, as it would have.
        for (std::size_t k = 0; k < self->listeners_.size(); ++k) {
            const Collider::Receiver receiver = self->listeners_[k];
            if (!receiver.component->IsDestroyed()) Offer(*receiver.listener, other, kind, *owner);
            if (owner->componentChanges() != changes) {
                // its place looked up: a sweep of destroyed components may have moved it
                while (from < components.size() && components[from].get() != receiver.component) ++from;
                ++from;
                break;
            }
        }
        if (from == 0) return;
    }
    // by index: a listener may add components to its own object
    for (std::size_t i = from; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsDestroyed()) continue;
        if (TriggerListener* listener = component->AsTriggerListener()) Offer(*listener, other, kind, *owner);
    }
}

void PhysicsWorld::Offer(TriggerListener& listener, Collider* other, Contact kind, const GameObject& owner) {
    if (!(listener.TriggerLayers() & LayerBit(other->gameObject()->layer())) || !listener.AcceptsTrigger(*other)) return;
    try {
        switch (kind) {
            case Contact::Enter: listener.OnTriggerEnter(other); break;
            case Contact::Stay: listener.OnTriggerStay(other); break;
            case Contact::Exit: listener.OnTriggerExit(other); break;
        }
    } catch (const std::exception& e) {
        Log::Error(std::string(KindName(static_cast<int>(kind))) + " of '" + owner.name() + "': " + e.what());
    } catch (...) {
        Log::Error(std::string(KindName(static_cast<int>(kind))) + " of '" + owner.name() + "' failed");
    }
}

// layers

void PhysicsWorld::SetLayersCollide(int layer1, int layer2, bool collide) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Log::Warning("IgnoreLayerCollision: layer " + std::to_string(layer1 < 0 || layer1 >= 32 ? layer1 : layer2) +
                     " is not 0..31");
        return;
    }
    const std::uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    ++matrixChanges_;
    if (collide) {
        collides_[layer1] |= bit2;
        collides_[layer2] |= bit1;
    } else {
        collides_[layer1] &= ~bit2;
        collides_[layer2] &= ~bit1;
    }
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    return (collides_[layer1] >> layer2) & 1u;
}

bool PhysicsWorld::Sees(const Collider* collider, int layerMask) const {
    return LayerIn(collider->gameObject()->layer(), layerMask);
}

// queries

void PhysicsWorld::RayHit(Collider* collider, const b2RayCastInput& input) {
    const ColliderShape& shape = *collider->shape_;
    const b2Vec2 direction = input.p2 - input.p1;
    RaycastHit hit;
    hit.collider = collider;
    if (ContainsPoint(shape, shape.xf, input.p1)) {
        hit.distance = 0.0f;
        hit.point = Vector3(input.p1.x, input.p1.y, collider->depth_);
        b2Vec2 back = -direction;
        back.Normalize();
        hit.normal = Vector2(back.x, back.y);
        rayOut_->push_back(hit);
        return;
    }
    float best = 2.0f;
    b2Vec2 normal(0.0f, 0.0f);
    shape.ForEachPiece([&](const b2Shape& piece) {
        b2RayCastOutput out;
        if (piece.RayCast(&out, input, shape.xf, 0) && out.fraction < best) {
            best = out.fraction;
            normal = out.normal;
        }
    });
    if (best <= input.maxFraction) {
        const b2Vec2 p = input.p1 + best * direction;
        hit.distance = best * rayLength_;
        hit.point = Vector3(p.x, p.y, collider->depth_);
        hit.normal = Vector2(normal.x, normal.y);
        rayOut_->push_back(hit);
    }
}

void PhysicsWorld::SortHits(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial_ < b.collider->serial_;
    });
}

void PhysicsWorld::RaycastAll(const Vector2& origin, const Vector2& direction, float maxDistance, int layerMask,
                              std::vector<RaycastHit>& hits) {
    hits.clear();
    const Vector2 unit = direction.normalized();
    if (unit == Vector2::zero() || !(maxDistance >= 0.0f)) return;
    SyncForQuery();
    rayLength_ = std::min(maxDistance, kLongestRay);
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + unit * rayLength_);
    input.maxFraction = 1.0f;
    rayOut_ = &hits;
    if (rayLength_ > 0.0f) {
        const b2AABB along = ColliderShape::Widened(b2AABB{b2Min(input.p1, input.p2), b2Max(input.p1, input.p2)});
        for (Collider* collider : colliders_) {
            if (Sees(collider, layerMask) && b2TestOverlap(along, collider->shape_->box)) RayHit(collider, input);
        }
    } else {
        OverlapPoint(origin, layerMask, scratchColliders_);
        for (Collider* c : scratchColliders_) {
            hits.push_back({c, Vector3(origin.x, origin.y, c->depth_), -unit, 0.0f});
        }
    }
    SortHits(hits);
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits) {
    hits.clear();
    const Vector3 d = ray.direction.normalized();
    if (d == Vector3::zero()) return;
    if (d.z == 0.0f) {
        RaycastAll(Vector2(ray.origin), Vector2(d), maxDistance, layerMask, hits);
        for (RaycastHit& hit : hits) hit.point.z = ray.origin.z;
        return;
    }
    SyncForQuery();
    const bool straightIn = std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f;
    scratchColliders_.clear();
    if (straightIn) {
        OverlapPoint(Vector2(ray.origin), Physics::kAllLayers, scratchColliders_);
    } else {
        scratchColliders_ = colliders_;
    }
    for (Collider* collider : scratchColliders_) {
        if (!Sees(collider, layerMask)) continue;
        const float t = (collider->depth_ - ray.origin.z) / d.z;
        if (!(t >= 0.0f) || t > maxDistance) continue;
        const Vector3 p = ray.origin + d * t;
        if (!straightIn && !ContainsPoint(*collider->shape_, collider->shape_->xf, b2Vec2(p.x, p.y))) continue;
        hits.push_back({collider, p, Vector2(-d.x, -d.y), t});
    }
    SortHits(hits);
}

void PhysicsWorld::OverlapShape(const b2Shape& shape, int layerMask, std::vector<Collider*>& out) {
    out.clear();
    SyncForQuery();
    const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    box = ColliderShape::Widened(box);
    for (Collider* collider : colliders_) {
        const ColliderShape& other = *collider->shape_;
        if (!Sees(collider, layerMask) || !b2TestOverlap(box, other.box)) continue;
        bool overlap = false;
        other.ForEachPiece([&](const b2Shape& piece) {
            if (!overlap && b2TestOverlap(&shape, 0, &piece, 0, identity, other.xf)) overlap = true;
        });
        if (overlap) out.push_back(collider);
    }
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
}

void PhysicsWorld::OverlapPoint(const Vector2& point, int layerMask, std::vector<Collider*>& out) {
    out.clear();
    SyncForQuery();
    const b2Vec2 p = ToB2(point);
    const b2AABB box = ColliderShape::Widened(b2AABB{p, p});
    for (Collider* collider : colliders_) {
        const ColliderShape& shape = *collider->shape_;
        if (Sees(collider, layerMask) && b2TestOverlap(box, shape.box) && ContainsPoint(shape, shape.xf, p)) {
            out.push_back(collider);
        }
    }
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
}

void PhysicsWorld::Reset() {
    std::fill(std::begin(collides_), std::end(collides_), 0xffffffffu);
    ++matrixChanges_;
    // Every object is gone by now; serials start again so a test's order does not depend
    // on the tests before it.
    if (colliders_.empty() && bySerial_.empty()) nextSerial_ = 0;
    contacts_.clear();
    for (Collider* collider : colliders_) collider->contacts_ = 0;
}

}  // namespace engine

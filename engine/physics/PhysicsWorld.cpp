#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <iterator>
#include <string>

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
// Moves longer than this within one step are taken as jumps, not motion (see SyncOne).
constexpr float kLongestPredictedMove = 1.0f;

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }

bool LayerIn(int layer, int mask) { return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u); }

bool PiecesOverlap(const ColliderShape& a, const b2Transform& xfA, const ColliderShape& b, const b2Transform& xfB) {
    bool overlap = false;
    a.ForEachPiece([&](const b2Shape& pa) {
        if (overlap) return;
        b.ForEachPiece([&](const b2Shape& pb) {
            if (!overlap && b2TestOverlap(&pa, 0, &pb, 0, xfA, xfB)) overlap = true;
        });
    });
    return overlap;
}

bool ContainsPoint(const ColliderShape& shape, const b2Transform& xf, const b2Vec2& p) {
    bool inside = false;
    shape.ForEachPiece([&](const b2Shape& piece) {
        if (!inside && piece.TestPoint(xf, p)) inside = true;
    });
    return inside;
}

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
    if (collider->serial_ < 0) {
        collider->serial_ = nextSerial_++;
        bySerial_[collider->serial_] = collider;
    }
    if (!collider->shape_) collider->shape_ = std::make_unique<ColliderShape>();
    collider->slot_ = colliders_.size();
    colliders_.push_back(collider);
    SyncOne(collider);
    collider->proxy_ = tree_.CreateProxy(collider->shape_->box, collider);
    MarkMoved(collider);
}

void PhysicsWorld::MarkMoved(Collider* collider) {
    if (collider->awaitingPairs_) return;
    collider->awaitingPairs_ = true;
    moved_.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider, bool reportExits) {
    if (collider->proxy_ < 0) return;
    // out of the broad phase first, so a listener's query during the exits no longer meets it
    tree_.DestroyProxy(collider->proxy_);
    collider->proxy_ = -1;
    Collider* last = colliders_.back();
    colliders_[collider->slot_] = last;
    last->slot_ = collider->slot_;
    colliders_.pop_back();
    if (collider->awaitingPairs_) {
        std::erase(moved_, collider);
        collider->awaitingPairs_ = false;
    }
    std::erase_if(candidates_, [collider](const Candidate& c) { return c.low == collider || c.high == collider; });

    const int serial = collider->serial_;
    auto involves = [serial](PairKey key) { return Low(key) == serial || High(key) == serial; };
    if (!reportExits) {
        std::erase_if(contacts_, involves);
        return;
    }
    // A listener may disable further colliders while these exits go out: their exits go on
    // the end of leaving_ and are taken off again before this one's loop ends.
    const std::size_t begin = leaving_.size();
    for (PairKey key : contacts_) {
        if (involves(key)) leaving_.push_back(key);
    }
    const std::size_t end = leaving_.size();
    if (begin == end) return;
    std::erase_if(contacts_, involves);
    for (std::size_t k = begin; k < end; ++k) Report(leaving_[k], Contact::Exit, false);
    leaving_.resize(begin);
}

void PhysicsWorld::Forget(Collider* collider) {
    // Still in the world only when its object dies without its hooks (the registry torn down
    // at exit): nothing around it may be called any more.
    Remove(collider, false);
    if (collider->serial_ >= 0) bySerial_.erase(collider->serial_);
}

// the step

void PhysicsWorld::SyncOne(Collider* collider) {
    // Pairs of layers that do not meet are never sought, so a collider whose object changed
    // its layer seeks its pairs again.
    const int layer = collider->gameObject()->layer();
    if (layer != collider->layer_) {
        collider->layer_ = layer;
        if (collider->proxy_ >= 0) MarkMoved(collider);
    }
    Transform* t = collider->transform();
    const Vector3 origin = t->position();
    const Vector3 xAxis = t->TransformPoint(Vector3::right()) - origin;
    const Vector3 yAxis = t->TransformPoint(Vector3::up()) - origin;
    collider->RefreshShape(LinearMap2{{xAxis.x, xAxis.y}, {yAxis.x, yAxis.y}});

    ColliderShape& shape = *collider->shape_;
    const Vector2 moved = Vector2(origin) - collider->worldOrigin_;
    collider->worldOrigin_ = origin;
    collider->depth_ = origin.z;
    shape.xf.Set(b2Vec2(origin.x, origin.y), 0.0f);

    bool first = true;
    shape.ForEachPiece([&](const b2Shape& piece) {
        b2AABB box;
        piece.ComputeAABB(&box, shape.xf, 0);
        if (first) {
            shape.box = box;
            first = false;
        } else {
            shape.box.Combine(box);
        }
    });
    if (first) shape.box = b2AABB{shape.xf.p, shape.xf.p};
    // The broad phase stretches a collider's fat box ahead by four times its last move; a jump
    // (a placement, a wrap) is no motion to predict and would stretch it across the stage.
    const Vector2 predicted = moved.sqrMagnitude() <= kLongestPredictedMove * kLongestPredictedMove ? moved : Vector2::zero();
    if (collider->proxy_ >= 0 && tree_.MoveProxy(collider->proxy_, shape.box, ToB2(predicted))) MarkMoved(collider);
}

void PhysicsWorld::Sync() {
    for (Collider* collider : colliders_) SyncOne(collider);
}

void PhysicsWorld::SyncForQuery() {
    if (PhysicsSync::AutoSyncTransforms()) Sync();
}

// Box2D's way: candidate pairs are the pairs whose fat boxes overlap. A collider's fat box
// changes only when it leaves it (MoveProxy re-inserts it), so only those colliders look for
// new candidates; every candidate is then tested for a true overlap.
void PhysicsWorld::FindOverlaps() {
    newCandidates_.clear();
    query_ = Query::Pairs;
    for (Collider* collider : moved_) {
        collider->awaitingPairs_ = false;
        queryCollider_ = collider;
        tree_.Query(this, tree_.GetFatAABB(collider->proxy_));
    }
    moved_.clear();
    auto byKey = [](const Candidate& a, const Candidate& b) { return a.key < b.key; };
    auto sameKey = [](const Candidate& a, const Candidate& b) { return a.key == b.key; };
    if (!newCandidates_.empty()) {
        std::sort(newCandidates_.begin(), newCandidates_.end(), byKey);
        mergedCandidates_.clear();
        std::merge(candidates_.begin(), candidates_.end(), newCandidates_.begin(), newCandidates_.end(),
                   std::back_inserter(mergedCandidates_), byKey);
        mergedCandidates_.erase(std::unique(mergedCandidates_.begin(), mergedCandidates_.end(), sameKey),
                                mergedCandidates_.end());
        candidates_.swap(mergedCandidates_);
    }

    overlaps_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const Candidate c = candidates_[i];
        if (!b2TestOverlap(tree_.GetFatAABB(c.low->proxy_), tree_.GetFatAABB(c.high->proxy_))) continue;
        candidates_[kept++] = c;
        const ColliderShape& a = *c.low->shape_;
        const ColliderShape& b = *c.high->shape_;
        if (!LayersCollide(c.low->gameObject()->layer(), c.high->gameObject()->layer())) continue;
        if (!b2TestOverlap(a.box, b.box)) continue;
        if (PiecesOverlap(a, a.xf, b, b.xf)) overlaps_.push_back(c.key);
    }
    candidates_.resize(kept);
}

bool PhysicsWorld::QueryCallback(int32 proxyId) {
    auto* other = static_cast<Collider*>(tree_.GetUserData(proxyId));
    const ColliderShape& shape = *other->shape_;
    switch (query_) {
        case Query::Pairs: {
            Collider* self = queryCollider_;
            // an object never meets itself
            if (other == self || other->gameObject() == self->gameObject()) return true;
            // layers that do not meet make no candidates (SyncOne and SetLayersCollide seek
            // again when that changes)
            if (!LayersCollide(self->layer_, other->layer_)) return true;
            const bool selfLow = self->serial_ < other->serial_;
            newCandidates_.push_back(
                {Key(self->serial_, other->serial_), selfLow ? self : other, selfLow ? other : self});
            return true;
        }
        case Query::Shape: {
            if (!Sees(other, queryMask_)) return true;
            bool overlap = false;
            const b2Transform identity = b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
            shape.ForEachPiece([&](const b2Shape& piece) {
                if (!overlap && b2TestOverlap(queryShape_, 0, &piece, 0, identity, shape.xf)) overlap = true;
            });
            if (overlap) queryOut_->push_back(other);
            return true;
        }
        case Query::Point:
            if (Sees(other, queryMask_) && ContainsPoint(shape, shape.xf, queryPoint_)) queryOut_->push_back(other);
            return true;
    }
    return true;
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

    for (PairKey key : exits_) Report(key, Contact::Exit, false);
    for (PairKey key : enters_) {
        if (!StillInWorld(key)) continue;
        contacts_.insert(std::lower_bound(contacts_.begin(), contacts_.end(), key), key);
        Report(key, Contact::Enter, true);
    }
    for (PairKey key : stays_) Report(key, Contact::Stay, true);
}

bool PhysicsWorld::StillInWorld(PairKey key) const {
    auto low = bySerial_.find(Low(key));
    auto high = bySerial_.find(High(key));
    return low != bySerial_.end() && high != bySerial_.end() && low->second->proxy_ >= 0 && high->second->proxy_ >= 0;
}

bool PhysicsWorld::InContact(PairKey key) const { return std::binary_search(contacts_.begin(), contacts_.end(), key); }

void PhysicsWorld::Report(PairKey key, Contact kind, bool onlyWhileInContact) {
    auto low = bySerial_.find(Low(key));
    auto high = bySerial_.find(High(key));
    if (low == bySerial_.end() || high == bySerial_.end()) return;
    Collider* a = low->second;
    Collider* b = high->second;
    if (onlyWhileInContact && !InContact(key)) return;
    Notify(a, b, kind);
    if (onlyWhileInContact && !InContact(key)) return;
    Notify(b, a, kind);
}

void PhysicsWorld::Notify(Collider* self, Collider* other, Contact kind) {
    GameObject* owner = self->gameObject();
    if (self->IsDestroyed() && kind != Contact::Exit) return;
    const auto& components = owner->components();
    // by index: a listener may add components to its own object
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsDestroyed()) continue;
        TriggerListener* listener = component->AsTriggerListener();
        if (!listener || !listener->AcceptsTrigger(*other)) continue;
        try {
            switch (kind) {
                case Contact::Enter: listener->OnTriggerEnter(other); break;
                case Contact::Stay: listener->OnTriggerStay(other); break;
                case Contact::Exit: listener->OnTriggerExit(other); break;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string(KindName(static_cast<int>(kind))) + " of '" + owner->name() + "': " + e.what());
        } catch (...) {
            Log::Error(std::string(KindName(static_cast<int>(kind))) + " of '" + owner->name() + "' failed");
        }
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
    if (collide && !LayersCollide(layer1, layer2)) {
        // pairs of these layers were never sought: every collider of them seeks its pairs again
        for (Collider* collider : colliders_) {
            if (collider->layer_ == layer1 || collider->layer_ == layer2) MarkMoved(collider);
        }
    }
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

float PhysicsWorld::RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* collider = static_cast<Collider*>(tree_.GetUserData(proxyId));
    if (!Sees(collider, queryMask_)) return input.maxFraction;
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
        return input.maxFraction;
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
    return input.maxFraction;  // keep going: every hit is wanted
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
    queryMask_ = layerMask;
    rayOut_ = &hits;
    if (rayLength_ > 0.0f) {
        tree_.RayCast(this, input);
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
    b2AABB box;
    shape.ComputeAABB(&box, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), 0);
    query_ = Query::Shape;
    queryShape_ = &shape;
    queryMask_ = layerMask;
    queryOut_ = &out;
    tree_.Query(this, box);
    query_ = Query::Pairs;
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
}

void PhysicsWorld::OverlapPoint(const Vector2& point, int layerMask, std::vector<Collider*>& out) {
    out.clear();
    SyncForQuery();
    query_ = Query::Point;
    queryPoint_ = ToB2(point);
    queryMask_ = layerMask;
    queryOut_ = &out;
    tree_.Query(this, b2AABB{queryPoint_, queryPoint_});
    query_ = Query::Pairs;
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
}

void PhysicsWorld::Reset() {
    std::fill(std::begin(collides_), std::end(collides_), 0xffffffffu);
    // Every object is gone by now; serials start again so a test's order does not depend
    // on the tests before it.
    if (colliders_.empty() && bySerial_.empty()) nextSerial_ = 0;
    contacts_.clear();
    candidates_.clear();
}

}  // namespace engine

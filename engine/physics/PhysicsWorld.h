#pragma once
// PhysicsWorld: the one trigger world behind Physics and Collider; engine-internal.
//
// Owns the broad phase (BroadPhase, one entry per collider in the world) and the set of
// current contacts, kept as a sorted list of collider pairs so that every report goes out in
// the same order on every run. Colliders are not owned: they enter on
// OnEnable and leave on OnDisable; the world only remembers them by serial until they die.

#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_shape.h>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SerialTable.h"

namespace engine {

class Collider;
class GameObject;
class TriggerListener;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    // collider membership
    void Add(Collider* collider);
    // takes the collider out, then reports the exits of every contact it had
    void Remove(Collider* collider, bool reportExits = true);
    // at the collider's end: out without reports, and its serial forgotten
    void Forget(Collider* collider);
    // brings one collider in the world to its shape and transform now (only one in the world)
    void Refresh(Collider* collider) { SyncOne(collider); }
    // places a collider that entered the world since the last step, before a read of its shape
    void PlaceEntered(const Collider& collider);

    // the step
    void Sync();
    void Step();
    // before a query: every collider when transforms sync for queries, else those that entered
    // since the last step
    void SyncForQuery();

    // layer matrix
    void SetLayersCollide(int layer1, int layer2, bool collide);
    bool LayersCollide(int layer1, int layer2) const;

    // queries (see Physics.h)
    void RaycastAll(const Vector2& origin, const Vector2& direction, float maxDistance, int layerMask,
                    std::vector<RaycastHit>& hits);
    void RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::vector<RaycastHit>& hits);
    void OverlapShape(const b2Shape& shape, int layerMask, std::vector<Collider*>& out);
    void OverlapPoint(const Vector2& point, int layerMask, std::vector<Collider*>& out);

    void Reset();

private:
    enum class Contact { Enter, Stay, Exit };
    using PairKey = std::uint64_t;
    static PairKey Key(int serialA, int serialB);
    static int Low(PairKey key) { return static_cast<int>(key >> 32); }
    static int High(PairKey key) { return static_cast<int>(key & 0xffffffffu); }

    PhysicsWorld();
    void SyncOne(Collider* collider);
    // of a collider in the world; matrixHeld when the matrix is known to be the one its
    // filter was made under
    void Place(Collider* collider, bool matrixHeld);
    // rebuilds its pieces for its transform's axes now
    void Reshape(Collider* collider);
    // the broad-phase layer filter of its pairs
    void Filter(Collider* collider, bool matrixHeld);
    // the same, past the check of a collider whose components, layer and matrix are those its
    // filter was made from
    void Refilter(Collider* collider);
    // the same filter for new layers of its receivers
    void Relisten(Collider* collider, std::uint32_t listens);
    // the filter it should have now, kept on the collider; false when it has it already
    bool NewFilter(Collider* collider, std::uint32_t& bit, std::uint32_t& meets, std::uint32_t& listens);
    // the filter of its layer and receivers' layers, kept on the collider
    void Settle(Collider* collider, int layer, std::uint32_t listens, std::uint32_t& bit, std::uint32_t& meets);
    // the layers its gathered receivers listen to now
    static std::uint32_t ListenedLayers(const Collider& collider);
    void FindOverlaps();
    // a ray's hit on one collider, if any
    void RayHit(Collider* collider, const b2RayCastInput& input);
    void Report(PairKey key, Contact kind, bool onlyWhileInContact);
    void Notify(Collider* self, Collider* other, Contact kind);
    // one receiver's call, when it takes the other's layer and accepts it
    static void Offer(TriggerListener& listener, Collider* other, Contact kind, const GameObject& owner);
    bool InContact(PairKey key) const;
    // the collider of that serial while it is in the world, else null
    Collider* InWorld(int serial) const;
    // takes a contact out of the colliders' counts
    void Unlink(PairKey key);
    bool Sees(const Collider* collider, int layerMask) const;
    static void SortHits(std::vector<RaycastHit>& hits);

    // membership
    BroadPhase grid_;
    std::vector<Collider*> colliders_;
    SerialTable bySerial_;
    int nextSerial_ = 0;
    // entries since every collider was last placed: none unplaced while 0
    std::size_t entered_ = 0;

    // contacts: sorted pair keys of the contacts entered and not yet exited
    std::vector<PairKey> contacts_;
    std::uint32_t collides_[32];
    std::uint32_t matrixChanges_ = 0;  // counts the changes of collides_
    std::uint32_t syncedMatrix_ = 0;   // matrixChanges_ at the end of the last step's placing

    // scratch kept between steps so that a step allocates nothing once warmed up
    std::vector<PairKey> overlaps_;
    std::vector<PairKey> enters_, stays_, exits_;
    std::vector<PairKey> leaving_;
    std::vector<Collider*> scratchColliders_;

    // the running ray cast
    std::vector<RaycastHit>* rayOut_ = nullptr;
    float rayLength_ = 0.0f;
};

}  // namespace engine

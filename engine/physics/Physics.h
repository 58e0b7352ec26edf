#pragma once
// Physics: the queries of the trigger world and its layer matrix.
//
// The world holds every collider enabled on an active object (Collider.h); contacts are
// reported to TriggerListener components at each physics step (TriggerListener.h). The frame
// loop runs the step at every fixed step (Runtime.h); nothing steps at time scale 0.
//
// Queries read the colliders where the last step left them, and a collider that entered the
// world since then where its object stands at the query; with
// PhysicsSync::SetAutoSyncTransforms(true) every query first moves them all to their objects'
// transforms. Results come nearest first (ray casts) or in world order (overlaps: the order
// in which the colliders first entered the world), the same on every run. A layer mask
// holds bit (1 << layer) for each layer the query sees; by default every layer but
// "Ignore Raycast" (2).
//
// Main thread only; do not keep the Collider pointers of a result beyond the frame.

#include <limits>
#include <vector>

#include "engine/base/Ray.h"
#include "engine/base/Vector2.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // collision matrix: which pairs of layers report contacts (all of them at start)
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Ray casts in the plane. The direction need not be unit length; a zero direction hits
    // nothing. A ray that starts inside a collider hits it at distance 0.
    static bool Raycast(const Vector2& origin, const Vector2& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    // every collider along the ray, nearest first (equal distances in world order)
    static void RaycastAll(const Vector2& origin, const Vector2& direction, std::vector<RaycastHit>& hits,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    // A ray through depth, as a camera casts it: it meets each collider in the plane of its
    // object's z; nearest first. A ray with no depth component is a ray in the plane.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = kInfinity,
                           int layerMask = kDefaultRaycastLayers);

    // overlap queries: every collider touching the area, in world order
    static void OverlapPoint(const Vector2& point, std::vector<Collider*>& out,
                             int layerMask = kDefaultRaycastLayers);
    static void OverlapCircle(const Vector2& center, float radius, std::vector<Collider*>& out,
                              int layerMask = kDefaultRaycastLayers);
    // a box of size turned by angleDegrees (counter-clockwise) about its centre
    static void OverlapBox(const Vector2& center, const Vector2& size, float angleDegrees,
                           std::vector<Collider*>& out, int layerMask = kDefaultRaycastLayers);

    // Moves every collider to its object's transform now.
    static void SyncTransforms();
    // One physics step: colliders follow their transforms, then contacts are reported. The
    // frame loop calls it; a test may call it between frames.
    static void Simulate();

    // Every layer pair collides again; also run by Runtime::ResetForTests.
    static void Reset();
};

}  // namespace engine

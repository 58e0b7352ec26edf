/*
 * Static front to the one PhysicsWorld, which holds the colliders and the layer matrix, so all
 * callers share that state. Ray casts and point queries are forwarded directly, while circle and
 * box queries are first checked and built as Box2D shapes in world coordinates.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/base/Mathf.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores whether layers collide, the opposite of ignore, so the flag is inverted
    // here and in the getter.
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !PhysicsWorld::Get().LayersCollide(layer1, layer2); }

bool Physics::Raycast(const Vector2& origin, const Vector2& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    static std::vector<RaycastHit> hits;  // reused: ray casts may run every frame
    PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, hits);
    // On a miss hit keeps whatever the caller had in it.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

void Physics::RaycastAll(const Vector2& origin, const Vector2& direction, std::vector<RaycastHit>& hits,
                         float maxDistance, int layerMask) {
    PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, hits);
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask) {
    PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask, hits);
}

void Physics::OverlapPoint(const Vector2& point, std::vector<Collider*>& out, int layerMask) {
    PhysicsWorld::Get().OverlapPoint(point, layerMask, out);
}

void Physics::OverlapCircle(const Vector2& center, float radius, std::vector<Collider*>& out, int layerMask) {
    // Cleared before the check, so a refused radius leaves an empty list and not earlier results.
    out.clear();
    // Zero is allowed and queries a single point; negative and NaN radii find nothing.
    if (!(radius >= 0.0f)) return;
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    PhysicsWorld::Get().OverlapShape(circle, layerMask, out);
}

void Physics::OverlapBox(const Vector2& center, const Vector2& size, float angleDegrees, std::vector<Collider*>& out,
                         int layerMask) {
    out.clear();
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) return;
    b2PolygonShape box;
    // SetAsBox takes half sizes and radians: size (4, 2) turned by 90 degrees becomes 2, 1 and
    // about 1.571.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, b2Vec2(center.x, center.y), angleDegrees * Mathf::Deg2Rad);
    // Removes Box2D's polygon skin so the query ends at the box's true edges, as the colliders'
    // polygons do.
    box.m_radius = 0.0f;
    PhysicsWorld::Get().OverlapShape(box, layerMask, out);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }

void Physics::Simulate() { PhysicsWorld::Get().Step(); }

void Physics::Reset() { PhysicsWorld::Get().Reset(); }

}  // namespace engine

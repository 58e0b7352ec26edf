/*
 * Turns a collider's local shape into Box2D circles and convex polygons and tests such shapes for
 * overlap. ShapeBuilder maps the points through the object's linear map and appends pieces to its
 * output. Built() must follow, because it caches the lone circle and the box around the polygons
 * that placing and testing read. The pieces hold no translation, so a move changes only xf and
 * box. The overlap routines compare boxes first and run the exact test only on pairs that come
 * near.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Box2D welds points closer than half its slop and cannot hold a sliver; such pieces are
// dropped rather than handed over (Box2D would replace them with a unit box).
constexpr float kWeldDistance = 0.003f;
constexpr float kMinArea = 1e-6f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// (0,0), (1,0), (0,1) gives 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise points; the % n closes the ring from the last point
// to the first.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % n];
        area += u.x * v.y - v.x * u.y;
    }
    return area * 0.5f;
}

// Expects counter-clockwise points, where a negative turn is a dent; three points in a line give 0
// and pass.
bool IsConvex(const std::vector<Vector2>& p) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0.0f) return false;
    }
    return true;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a corner touching a
// candidate ear blocks it.
bool InsideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

void ShapeBuilder::Circle(const Vector2& center, float radius) {
    // The lengths of the mapped axes are the scales: a = (2, 0), b = (0, 3) and radius 0.5 give r
    // = 1.5.
    const float scale = std::max(map_.a.magnitude(), map_.b.magnitude());
    const float r = std::fabs(radius) * scale;
    // Written as a negation so that a NaN radius is dropped along with zero.
    if (!(r > 0.0f)) return;
    b2CircleShape circle;
    const Vector2 c = map_ * center;
    circle.m_p.Set(c.x, c.y);
    circle.m_radius = r;
    out_.circles.push_back(circle);
}

// A mirroring map or one negative side reverses the winding of these corners; Polygon turns it
// back.
void ShapeBuilder::Box(const Vector2& center, const Vector2& size) {
    const Vector2 h = size * 0.5f;
    Polygon({{center.x - h.x, center.y - h.y},
             {center.x + h.x, center.y - h.y},
             {center.x + h.x, center.y + h.y},
             {center.x - h.x, center.y + h.y}});
}

void ShapeBuilder::VerticalCapsule(const Vector2& center, float radius, float height) {
    Capsule(center, radius, height, map_.b, map_.a);
}

void ShapeBuilder::HorizontalCapsule(const Vector2& center, float radius, float height) {
    Capsule(center, radius, height, map_.a, map_.b);
}

void ShapeBuilder::Capsule(const Vector2& center, float radius, float height, const Vector2& along,
                           const Vector2& across) {
    const float r = std::fabs(radius) * across.magnitude();
    const float halfHeight = std::fabs(height) * 0.5f * along.magnitude();
    if (!(r > 0.0f)) return;
    // Distance from the centre to each cap's centre: unscaled, radius 0.5 and height 2 give 1 -
    // 0.5 = 0.5.
    const float halfSegment = halfHeight - r;
    const Vector2 c = map_ * center;
    b2CircleShape cap;
    cap.m_radius = r;
    // A body this short would have its corners welded together, so one circle stands for the whole
    // capsule.
    if (!(halfSegment > kWeldDistance)) {
        cap.m_p.Set(c.x, c.y);
        out_.circles.push_back(cap);
        return;
    }
    const Vector2 axis = along.normalized();
    const Vector2 side = Vector2::Perpendicular(axis) * r;
    const Vector2 top = c + axis * halfSegment;
    const Vector2 bottom = c - axis * halfSegment;
    cap.m_p.Set(bottom.x, bottom.y);
    out_.circles.push_back(cap);
    cap.m_p.Set(top.x, top.y);
    out_.circles.push_back(cap);
    // Their winding does not matter: AddConvex takes the area's magnitude and b2PolygonShape::Set
    // builds the hull itself.
    const Vector2 body[4] = {bottom - side, bottom + side, top + side, top - side};
    AddConvex(body, 4);
}

void ShapeBuilder::Polygon(const std::vector<Vector2>& points) {
    std::vector<Vector2>& p = scratch_;
    p.clear();
    for (const Vector2& local : points) {
        const Vector2 w = map_ * local;
        // Distances are measured after mapping, so a small scale can merge points that are
        // distinct in local space.
        if (!p.empty() && Vector2::Distance(p.back(), w) < kWeldDistance) continue;
        p.push_back(w);
    }
    while (p.size() > 1 && Vector2::Distance(p.back(), p.front()) < kWeldDistance) p.pop_back();
    if (p.size() < 3) return;
    const float area = SignedArea(p);
    if (std::fabs(area) < kMinArea) return;
    // Both IsConvex and the ear test rely on counter-clockwise order, which a mirroring map or the
    // caller may have reversed.
    if (area < 0.0f) std::reverse(p.begin(), p.end());

    // The count limit also keeps AddConvex within its fixed vertex array.
    if (p.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && IsConvex(p)) {
        AddConvex(p.data(), static_cast<int>(p.size()));
        return;
    }
    // ear clipping: counter-clockwise now, so an ear is a left turn with no point inside
    std::vector<Vector2> ring = p;
    // Ends the loop when no ear can be found: 6 points allow at most 36 passes, and triangles
    // already added stay.
    std::size_t guard = ring.size() * ring.size();
    std::size_t i = 0;
    while (ring.size() > 3 && guard-- > 0) {
        const std::size_t n = ring.size();
        const Vector2& a = ring[(i + n - 1) % n];
        const Vector2& b = ring[i % n];
        const Vector2& c = ring[(i + 1) % n];
        bool ear = Cross(a, b, c) > 0.0f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const Vector2& q = ring[k];
            // The ear's own corners lie on its edges and would count as inside.
            if (k == (i + n - 1) % n || k == i % n || k == (i + 1) % n) continue;
            if (InsideTriangle(q, a, b, c)) ear = false;
        }
        if (ear) {
            // a, b and c refer into ring, so the triangle is copied and added before the erase.
            const Vector2 triangle[3] = {a, b, c};
            AddConvex(triangle, 3);
            // i stays put, as it now names the point after b; if b was last, i equals the new size
            // and % n wraps it to 0.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            i = (i + 1) % n;
        }
    }
    if (ring.size() == 3) AddConvex(ring.data(), 3);
}

// count must lie between 3 and b2_maxPolygonVertices. Slivers left by clipping are dropped here
// even when the whole polygon had enough area.
void ShapeBuilder::AddConvex(const Vector2* points, int count) {
    b2Vec2 vertices[b2_maxPolygonVertices];
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        vertices[i].Set(points[i].x, points[i].y);
        const Vector2& u = points[i];
        const Vector2& v = points[(i + 1) % count];
        area += u.x * v.y - v.x * u.y;
    }
    if (std::fabs(area * 0.5f) < kMinArea) return;
    b2PolygonShape polygon;
    polygon.Set(vertices, count);
    // Box2D's skin would widen every trigger by two slops; triggers meet at their true edges.
    polygon.m_radius = 0.0f;
    out_.polygons.push_back(polygon);
}

}  // namespace engine

namespace engine {

// Without polygons polygonBox_ keeps its old value; its readers use it only when there is a
// polygon.
void ColliderShape::Built() {
    oneCircle_ = circles.size() == 1 && polygons.empty();
    if (oneCircle_) {
        circleAt_ = circles.front().m_p;
        circleRadius_ = circles.front().m_radius;
    }
    bool first = true;
    for (const b2PolygonShape& polygon : polygons) {
        for (int i = 0; i < polygon.m_count; ++i) {
            const b2Vec2& v = polygon.m_vertices[i];
            if (first) {
                // The first corner starts the box, which would otherwise take in whatever it held
                // before.
                polygonBox_ = b2AABB{v, v};
                first = false;
            } else {
                polygonBox_.lowerBound = b2Min(polygonBox_.lowerBound, v);
                polygonBox_.upperBound = b2Max(polygonBox_.upperBound, v);
            }
        }
    }
}

bool ColliderShape::OverlapsPieces(const ColliderShape& other) const {
    bool overlap = false;
    ForEachPiece([&](const b2Shape& pa) {
        // ForEachPiece cannot be stopped early, so once a pair overlaps the remaining calls return
        // at once.
        if (overlap) return;
        // Widening one box of the pair is enough to let through gaps up to kTouchMargin.
        const b2AABB near = Widened(PieceBox(pa));
        other.ForEachPiece([&](const b2Shape& pb) {
            if (overlap || !b2TestOverlap(near, other.PieceBox(pb))) return;
            if (pa.m_type == b2Shape::e_circle && pb.m_type == b2Shape::e_circle) {
                overlap = CirclesOverlap(static_cast<const b2CircleShape&>(pa), xf,
                                         static_cast<const b2CircleShape&>(pb), other.xf);
            } else {
                overlap = b2TestOverlap(&pa, 0, &pb, 0, xf, other.xf);
            }
        });
    });
    return overlap;
}

bool ColliderShape::OverlapsCircle(const b2CircleShape& circle, const b2Transform& xfB) const {
    // the circle's PieceBox and the centre CirclesOverlap takes, each once
    const b2AABB boxB = CircleBox(xfB.p + circle.m_p, circle.m_radius);
    // The box above adds m_p unrotated, which matches b2Mul because placed shapes keep an identity
    // rotation.
    const b2Vec2 centreB = b2Mul(xfB, circle.m_p);
    for (const b2CircleShape& piece : circles) {
        if (!b2TestOverlap(Widened(PieceBox(piece)), boxB)) continue;
        if (CentresTouch(b2Mul(xf, piece.m_p), piece.m_radius, centreB, circle.m_radius)) return true;
    }
    if (polygons.empty()) return false;
    // every polygon's PieceBox is the one box around them all
    if (!b2TestOverlap(Widened(PieceBox(polygons.front())), boxB)) return false;
    for (const b2PolygonShape& piece : polygons) {
        if (b2TestOverlap(&piece, 0, &circle, 0, xf, xfB)) return true;
    }
    return false;
}

// Joins the boxes of all pieces at xf.p; a shape with no pieces gets a box of no extent at that
// point.
void ColliderShape::PlacePieces() {
    const b2Vec2 p = xf.p;
    bool first = true;
    auto take = [&](const b2AABB& piece) {
        if (first) {
            box = piece;
            first = false;
        } else {
            box.Combine(piece);
        }
    };
    for (const b2CircleShape& circle : circles) {
        take(CircleBox(p + circle.m_p, circle.m_radius));
    }
    // the builder's polygons have no skin (radius 0)
    if (!polygons.empty()) take(b2AABB{polygonBox_.lowerBound + p, polygonBox_.upperBound + p});
    if (first) box = b2AABB{p, p};
}

}  // namespace engine

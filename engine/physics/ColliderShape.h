#pragma once
// The world-oriented shape of one collider as Box2D pieces: engine-internal, included only by
// the physics sources. A collider describes itself in its own local terms through a
// ShapeBuilder; the builder maps every point through the object's linear 2D map (rotation,
// scale and mirroring, without the translation, which stays in the b2Transform), so a
// collider that only moves never rebuilds its pieces.

#include <optional>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/base/Mathf.h"
#include "engine/base/Vector2.h"

namespace engine {

// x' = a.x * x + b.x * y, y' = a.y * x + b.y * y: the images of the local x and y axes.
struct LinearMap2 {
    Vector2 a{1.0f, 0.0f};
    Vector2 b{0.0f, 1.0f};

    Vector2 operator*(const Vector2& p) const { return {a.x * p.x + b.x * p.y, a.y * p.x + b.y * p.y}; }
    bool operator==(const LinearMap2& o) const { return a.x == o.a.x && a.y == o.a.y && b.x == o.b.x && b.y == o.b.y; }
    // every float the same to the bit: the pieces built for one are those built for the other
    bool SameBits(const LinearMap2& o) const {
        return Mathf::SameBits(a.x, o.a.x) && Mathf::SameBits(a.y, o.a.y) && Mathf::SameBits(b.x, o.b.x) &&
               Mathf::SameBits(b.y, o.b.y);
    }
};

struct ColliderShape {
    std::vector<b2CircleShape> circles;
    std::vector<b2PolygonShape> polygons;
    // where the pieces are: the object's position, and the box around them there
    b2Transform xf{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
    b2AABB box{};
    // the map the pieces were built for, if any
    std::optional<LinearMap2> builtFor;

    bool empty() const { return circles.empty() && polygons.empty(); }
    void Clear() {
        circles.clear();
        polygons.clear();
    }
    // Places the pieces at p (unrotated: the rotation is in the pieces, and xf's stays the
    // identity) and sets box to the box around them there, as Box2D's ComputeAABB would give
    // it piece by piece; call Built() after changing the pieces.
    void PlaceAt(const b2Vec2& p) {
        xf.p = p;
        // one circle (a shot): its box as PlacePieces gives it, from the copy of its centre
        // and radius kept beside the box
        if (oneCircle_) {
            box = CircleBox(p + circleAt_, circleRadius_);
            return;
        }
        PlacePieces();
    }
    void Built();
    // The box around one of its pieces where they stand (for a polygon, around them all);
    // only a prefilter: it may be wider than the piece by rounding.
    b2AABB PieceBox(const b2Shape& piece) const {
        if (piece.m_type == b2Shape::e_circle) {
            return CircleBox(xf.p + static_cast<const b2CircleShape&>(piece).m_p, piece.m_radius);
        }
        return b2AABB{polygonBox_.lowerBound + xf.p, polygonBox_.upperBound + xf.p};
    }
    // the box around a circle at c, as Box2D's ComputeAABB gives it
    static b2AABB CircleBox(const b2Vec2& c, float r) { return b2AABB{b2Vec2(c.x - r, c.y - r), b2Vec2(c.x + r, c.y + r)}; }
    // Pieces are tested against a query or each other when their boxes come this near: the
    // pieces' overlap test takes shapes a hair apart as touching, and boxes farther apart
    // cannot touch.
    static constexpr float kTouchMargin = 0.01f;
    // the box grown by kTouchMargin on every side
    static b2AABB Widened(const b2AABB& box) {
        constexpr float by = kTouchMargin;
        return b2AABB{b2Vec2(box.lowerBound.x - by, box.lowerBound.y - by),
                      b2Vec2(box.upperBound.x + by, box.upperBound.y + by)};
    }
    // Whether two circles where they stand overlap, touching counting, exactly as
    // b2TestOverlap tells it for them: the same centres, distance and tolerance (a gap under
    // ten float epsilons touches), without its general distance routine.
    static bool CirclesOverlap(const b2CircleShape& a, const b2Transform& xfA, const b2CircleShape& b,
                               const b2Transform& xfB) {
        return CentresTouch(b2Mul(xfA, a.m_p), a.m_radius, b2Mul(xfB, b.m_p), b.m_radius);
    }
    // Whether some piece of this one overlaps some piece of the other where they stand,
    // touching counting, as b2TestOverlap tells it of every pair of them (for two circles
    // through CirclesOverlap, which tells the same); a pair whose boxes lie more than
    // kTouchMargin apart is passed over before the distance test.
    bool Overlaps(const ColliderShape& other) const {
        // against one circle (a shot), its box and centre are worked out once
        if (other.oneCircle_) return OverlapsCircle(other.circles.front(), other.xf);
        return OverlapsPieces(other);
    }
    // calls f(const b2Shape&) for every piece, circles first
    template <class F>
    void ForEachPiece(F&& f) const {
        for (const b2CircleShape& circle : circles) f(static_cast<const b2Shape&>(circle));
        for (const b2PolygonShape& polygon : polygons) f(static_cast<const b2Shape&>(polygon));
    }

private:
    // circles with centres cA and cB, as CirclesOverlap tells it
    static bool CentresTouch(const b2Vec2& cA, float rA, const b2Vec2& cB, float rB) {
        const b2Vec2 d = cA - cB;
        const float distance = b2Sqrt(d.x * d.x + d.y * d.y);
        const float radii = rA + rB;
        const float gap = distance > radii && distance > b2_epsilon ? distance - radii : 0.0f;
        return gap < 10.0f * b2_epsilon;
    }
    // Overlaps against a shape of that one circle at xfB: what the pairs of every piece with
    // it give, the polygons' one box tested once
    bool OverlapsCircle(const b2CircleShape& circle, const b2Transform& xfB) const;
    // Overlaps, pair by pair
    bool OverlapsPieces(const ColliderShape& other) const;
    // the box of every piece at xf.p: the position is read back from xf, so that the inline
    // placing of one circle keeps it in a register
    void PlacePieces();

    bool oneCircle_ = false;
    // the one circle's centre and radius while oneCircle_
    b2Vec2 circleAt_{0.0f, 0.0f};
    float circleRadius_ = 0.0f;
    // the box around every polygon's corners at the origin; a polygon's box at p is this
    // moved by p, to the last bit, since adding p keeps the order of the corners
    b2AABB polygonBox_{};
};

class ShapeBuilder {
public:
    ShapeBuilder(const LinearMap2& map, ColliderShape& out) : map_(map), out_(out) {}

    // A circle; the radius grows with the larger of the two axis scales.
    void Circle(const Vector2& center, float radius);
    // Any simple polygon (either winding, convex or not); fewer than three distinct points,
    // or no area, gives nothing.
    void Polygon(const std::vector<Vector2>& points);
    void Box(const Vector2& center, const Vector2& size);
    // A capsule standing along the local y axis: total height `height` including both caps;
    // the radius follows the x scale, the height the y scale; at most 2 radii high it is a circle.
    void VerticalCapsule(const Vector2& center, float radius, float height);
    // the same lying along the local x axis: the radius follows the y scale, the length the x scale
    void HorizontalCapsule(const Vector2& center, float radius, float height);

private:
    void AddConvex(const Vector2* points, int count);
    // along and across: the images of the capsule's length and width axes
    void Capsule(const Vector2& center, float radius, float height, const Vector2& along, const Vector2& across);

    LinearMap2 map_;
    ColliderShape& out_;
    std::vector<Vector2> scratch_;
};

}  // namespace engine

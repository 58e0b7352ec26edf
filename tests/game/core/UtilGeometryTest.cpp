#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/ExtensionGeometry.h"
#include "core/UtilGeometry.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(UtilGeometry, SignedAnglesTurnCounterClockwiseInTheXYPlane) {
    struct Case {
        Vector3 a, b;
        float angle;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90.0f},   {{1, 0, 0}, {0, -1, 0}, -90.0f}, {{1, 0, 0}, {1, 0, 0}, 0.0f},
        {{1, 0, 0}, {-1, 1, 0}, 135.0f}, {{0, 1, 0}, {1, 0, 0}, -90.0f},  {{1, 1, 0}, {-1, 1, 0}, 90.0f},
        {{2, 0, 0}, {0, -5, 0}, -90.0f}, {{0, -1, 0}, {1, -1, 0}, 45.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Util::GetAngle(c.a, c.b), c.angle, 1e-3f) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    }
}

// TurnToward against the form it replaces, to the bit, over the turn limits of the rows and
// the edges of its shortcuts: pairs the same to a few steps of rounding (cosine 1), the limit
// plus or minus its margin, 1 and 179 degrees, a half turn and the nearly opposite pairs
// whose cross product is too short to normalize; random pairs of any length; the directions
// a homing shot meets while it turns by its limit and then follows; and the inputs that go
// the general way (off the x-y plane, zero, tiny, huge, infinite, NaN).
TEST(UtilGeometry, ATurnTowardIsGetAnglesSignTimesTheSmallerOfItAndTheLimitToTheBit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float limits[] = {6.0f, 15.0f, 0.0f, 0.5f, 1.0f, 90.0f, 178.995f, 179.0f, 180.0f, 1000.0f, -3.0f, nan, inf};
    std::vector<std::pair<Vector3, Vector3>> pairs;
    auto turned = [](const Vector3& v, float degrees) { return engine::Quaternion::Euler(0.0f, 0.0f, degrees) * v; };
    const Vector3 bases[] = {{1, 0, 0}, {-0.6f, 0.8f, 0.0f}, {3.7f, -12.1f, -0.0f}};
    for (const Vector3& base : bases) {
        for (int i = -3600; i <= 3600; ++i) pairs.emplace_back(base, turned(base, static_cast<float>(i) * 0.05f));
        for (float at : {0.0f, 1.0f, 179.0f, 180.0f, 6.01f, 15.01f, 1.01f}) {
            for (int k = -40; k <= 40; ++k) {
                const float degrees = at + static_cast<float>(k) * 2e-4f;
                pairs.emplace_back(base, turned(base, degrees));
                pairs.emplace_back(base, turned(base, -degrees));
            }
        }
        // nearly opposite: the cross product's length runs through 1e-6 and 1e-5
        for (int k = 1; k <= 60; ++k) pairs.emplace_back(base, -base + Vector3(-base.y, base.x, 0.0f) * (k * 4e-7f));
    }
    engine::XorShiftRandom random(33u);
    for (int i = 0; i < 20000; ++i) {
        const float scale = std::pow(10.0f, random.Range(-3.0f, 3.0f));
        pairs.emplace_back(Vector3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0.0f) * scale,
                           Vector3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0.0f));
    }
    // a homing shot's flight towards a fixed point, turning by at most 6 degrees a step
    for (int flight = 0; flight < 40; ++flight) {
        Vector3 at(random.Range(0.0f, 36.0f), random.Range(0.0f, 12.0f), 0.0f);
        const Vector3 target(random.Range(0.0f, 36.0f), random.Range(0.0f, 12.0f), 0.0f);
        Vector3 dir = random.Range(0, 2) == 0 ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
        for (int step = 0; step < 100; ++step) {
            at += dir * (0.02f * 9.0f);
            const Vector3 d = (target - at).normalized();
            pairs.emplace_back(dir, d);
            const float a = Util::GetAngle(dir, d);
            dir = turned(dir, (a > 0.0f ? 1.0f : a < 0.0f ? -1.0f : 0.0f) * std::min(6.0f, std::abs(a)));
        }
    }
    const Vector3 general[] = {{0, 0, 0}, {1e-6f, 0, 0}, {1e30f, 1e30f, 0}, {inf, 0, 0}, {nan, 1, 0}, {1, 0, 1e-3f},
                               {0, 1, -2}, {1, 1, 0},  {-1, -1, -0.0f}};
    for (const Vector3& a : general) {
        for (const Vector3& b : general) pairs.emplace_back(a, b);
    }

    int checked = 0;
    float widest = 0.0f;  // how far GetAngle strays from its rotation's angle, 1 to 179 degrees
    for (const auto& [a, b] : pairs) {
        const float angle = Util::GetAngle(a, b);
        if (a.z == 0.0f && b.z == 0.0f && a.normalized() != Vector3::zero() && b.normalized() != Vector3::zero()) {
            const float cosine = engine::Mathf::Clamp(Vector3::Dot(a.normalized(), b.normalized()), -1.0f, 1.0f);
            const float degrees = std::acos(cosine) * engine::Mathf::Rad2Deg;
            if (degrees >= 1.0f && degrees <= 179.0f) widest = std::max(widest, std::abs(std::abs(angle) - degrees));
        }
        for (float limit : limits) {
            const float expected = (angle > 0.0f ? 1.0f : angle < 0.0f ? -1.0f : 0.0f) * std::min(limit, std::abs(angle));
            const float turn = Util::TurnToward(a, b, limit);
            ASSERT_TRUE(engine::Mathf::SameBits(turn, expected) || (std::isnan(turn) && std::isnan(expected)))
                << "(" << a.x << ", " << a.y << ", " << a.z << ") -> (" << b.x << ", " << b.y << ", " << b.z
                << ") limit " << limit << ": " << turn << " for " << expected;
            ++checked;
        }
    }
    EXPECT_GT(checked, 400000);
    // the shortcut for a turn surely wider than the limit leaves 0.01 degrees for this
    EXPECT_LT(widest, 1e-3f);
}

// TurnZ against the rotation it stands for, part by part to the bit, for the zero turns it
// skips and those it does not (-0, a tiny turn, NaN) over vectors with zeros of both signs and
// parts that are not finite.
TEST(UtilGeometry, ATurnAboutZIsTheEulerRotationToTheBit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float parts[] = {1.0f, -1.0f, 0.0f, -0.0f, 0.3f, -2.5e-7f, 1e30f, inf, nan};
    const float turns[] = {0.0f, -0.0f, 1e-30f, 6.0f, -6.0f, 90.0f, 180.0f, nan};
    auto same = [](float a, float b) { return engine::Mathf::SameBits(a, b) || (std::isnan(a) && std::isnan(b)); };
    for (float x : parts) {
        for (float y : parts) {
            for (float z : {0.0f, -0.0f, 2.0f}) {
                const Vector3 v(x, y, z);
                for (float degrees : turns) {
                    const Vector3 expected = engine::Quaternion::Euler(0.0f, 0.0f, degrees) * v;
                    const Vector3 turned = Util::TurnZ(v, degrees);
                    EXPECT_TRUE(same(turned.x, expected.x) && same(turned.y, expected.y) && same(turned.z, expected.z))
                        << "(" << x << ", " << y << ", " << z << ") by " << degrees;
                }
            }
        }
    }
}

TEST(UtilGeometry, ContAngleAndAngleDirFollowTheCrossProductAgainstUp) {
    // in the x-y plane the cross product is along z: never against (0, 1, 0)
    EXPECT_NEAR(Util::ContAngle({1, 0, 0}, {0, -1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Util::ContAngle({1, 0, 0}, {0, 0, 1}), 270.0f, 1e-4f);  // x cross z = -y
    EXPECT_NEAR(Util::ContAngle({1, 0, 0}, {0, 0, -1}), 90.0f, 1e-4f);
    EXPECT_EQ(Util::ContAngle({0, 0, 0}, {1, 0, 0}), 0.0f);
    EXPECT_EQ(Util::AngleDir({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0f);
    EXPECT_EQ(Util::AngleDir({1, 0, 0}, {0, -1, 0}, {0, 0, 1}), -1.0f);
    EXPECT_EQ(Util::AngleDir({1, 0, 0}, {2, 0, 0}, {0, 0, 1}), 0.0f);
}

TEST(UtilGeometry, BezierCurvesStartAtTheFirstPointAndEndAtTheLast) {
    Vector3 p0(0, 0, 0), p1(2, 4, 0), p2(4, 0, 0), p3(8, 8, 2);
    ExpectNear(Util::BezierCurve(p0, p1, 0.0f), p0);
    ExpectNear(Util::BezierCurve(p0, p1, p2, 0.0f), p0);
    ExpectNear(Util::BezierCurve(p0, p1, p2, p3, 0.0f), p0);
    ExpectNear(Util::BezierCurve(p0, p1, 1.0f), p1);
    ExpectNear(Util::BezierCurve(p0, p1, p2, 1.0f), p2);
    ExpectNear(Util::BezierCurve(p0, p1, p2, p3, 1.0f), p3);
    ExpectNear(Util::BezierCurve(p0, p1, 0.25f), {0.5f, 1.0f, 0.0f});
    ExpectNear(Util::BezierCurve(p0, p1, p2, 0.5f), {2.0f, 2.0f, 0.0f});  // 1/4 p0 + 1/2 p1 + 1/4 p2
    // 1/8 p0 + 3/8 p1 + 3/8 p2 + 1/8 p3
    ExpectNear(Util::BezierCurve(p0, p1, p2, p3, 0.5f), {3.25f, 2.5f, 0.25f});
}

TEST(UtilGeometry, ArcsTestTheDistanceStrictlyAndTheConeAtTwiceTheAngle) {
    struct Case {
        Vector3 target;
        float angle;
        bool inside;
    };
    const Vector3 start(0, 0, 0), forward(1, 0, 0);
    const Case cases[] = {
        {{3, 0, 0}, 45.0f, true},      // straight ahead
        {{0.1f, 3, 0}, 45.0f, true},   // angle 45 accepts the whole front half-plane
        {{-0.1f, 3, 0}, 45.0f, false}, // behind it
        {{0, 3, 0}, 45.0f, true},      // on the edge: cos 90 in single precision is just below 0
        {{5, 0, 0}, 45.0f, false},     // exactly at the radius
        {{4.99f, 0, 0}, 45.0f, true},
        {{3, 3, 0}, 20.0f, false},     // 45 degrees off, cone of +-40
        {{3, 2, 0}, 20.0f, true},      // 33.7 degrees off
        {{0, 0, 0}, 60.0f, true},      // on the start: zero direction, cos 120 < 0
        {{0, 0, 0}, 30.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::IsInArc(start, c.target, forward, 5.0f, c.angle), c.inside)
            << c.target.x << "," << c.target.y << " angle " << c.angle;
    }
}

TEST(UtilGeometry, RectanglesBoundsAndClampingIncludeTheirEdgesAsStated) {
    Rect area(0, 0, 10, 5);
    EXPECT_TRUE(Util::IsInRect(area, {10, 5}));
    EXPECT_TRUE(Util::IsInRect(area, {0, 0}));
    EXPECT_FALSE(Util::IsInRect(area, {10.01f, 2}));
    EXPECT_TRUE(Extension::Include(area, Rect(0, 0, 10, 5)));
    EXPECT_FALSE(Extension::Include(area, Rect(5, 1, 6, 1)));

    std::vector<engine::Bounds> boxes{engine::Bounds({0, 0, 0}, {2, 2, 2}), engine::Bounds({10, 0, 0}, {2, 2, 2})};
    EXPECT_TRUE(Util::IsInBounds(&boxes, {11, 1, 1}));  // on a face
    EXPECT_FALSE(Util::IsInBounds(&boxes, {5, 0, 0}));
    std::vector<engine::Bounds> none;
    EXPECT_FALSE(Util::IsInBounds(&none, {0, 0, 0}));
    EXPECT_FALSE(Util::IsInBounds(nullptr, {0, 0, 0}));

    struct Case {
        Vector3 pos;
        bool is2D;
        Vector3 expected;
    };
    const Case cases[] = {
        {{5, 2, 3}, true, {5, 2, 3}},      // inside: z kept even for 2D
        {{12, 2, 3}, true, {10, 2, 0}},    // outside: clamped, z 0
        {{12, -1, 3}, false, {10, 0, 3}},  // z kept in 3D
        {{10, 2, 3}, true, {10, 2, 0}},    // on the right edge counts as outside
        {{0, 0, 7}, true, {0, 0, 7}},      // the minimum corner is inside
    };
    for (const Case& c : cases) ExpectNear(Util::AdjustPos(c.pos, area, c.is2D), c.expected);

    ExpectNear(Extension::Clamp({-1, 5, 2}, {0, 0, 0}, {3, 3, 3}), {0, 3, 2});
    ExpectNear(Extension::Clamp({2, 2, 2}, {5, 5, 5}, {1, 1, 1}), {5, 5, 5});  // min above max gives min
}

TEST(UtilGeometry, RectOfPointsStartsFromTheUnitCornersReversed) {
    std::vector<Vector2> points{{0.25f, 0.5f}, {0.75f, 0.6f}};
    Rect box2 = Extension::GetRect(points);
    EXPECT_EQ(box2.position(), Vector2(0.25f, 0.5f));
    EXPECT_FLOAT_EQ(box2.width, 0.5f);
    EXPECT_FLOAT_EQ(box2.height, 0.6f - 0.5f);
    EXPECT_EQ(Extension::GetRect(std::vector<Vector2>{}), Rect(1, 1, -1, -1));
    // a single point far out keeps the start corners in the box
    EXPECT_EQ(Extension::GetRect(std::vector<Vector2>{{2.0f, 3.0f}}), Rect(1, 1, 1, 2));
    auto box = Util::GenerateBoxPoints({1, 2}, {3, 4, 9});
    EXPECT_EQ(box[0], Vector2(1, 2));
    EXPECT_EQ(box[1], Vector2(3, 2));
    EXPECT_EQ(box[2], Vector2(3, 4));
    EXPECT_EQ(box[3], Vector2(1, 4));
    EXPECT_TRUE(Util::PointIsValid({-100, 100}));
    EXPECT_EQ(Util::GetCloserEdgePoint({5, 5}), Vector2::zero());
}

TEST(UtilGeometry, VectorHelpersAndUnitConversions) {
    ExpectNear(Extension::TranslateY({1, 2, 3}, 5), {1, 5, 3});
    ExpectNear(Extension::Add({1, 2, 3}, 1, 1, 1), {2, 3, 4});
    ExpectNear(Extension::Multiply({1, 2, 3}, 2, 3, 4), {2, 6, 12});
    ExpectNear(Extension::To2D({1, 2, 3}), {1, 2, 0});
    ExpectNear(Util::SetZeroZ({1, 2, 3}), {1, 2, 0});
    EXPECT_EQ(Util::_2D({1, 2, 3}), Vector2(1, 2));
    ExpectNear(Util::_3D({1, 2}), {1, 2, 0});
    EXPECT_TRUE(Extension::Equals2D({1, 2, 3}, Vector3(1, 2, 9)));
    EXPECT_FALSE(Extension::Equals2D({1, 2, 3}, Vector2(1, 2.0001f)));
    // the squared distance is compared with the given distance
    EXPECT_TRUE(Extension::Equals2D({0, 0, 0}, {1, 1, 0}, 2.5f));
    EXPECT_FALSE(Extension::Equals2D({0, 0, 0}, {1, 1, 0}, 2.0f));
    ExpectNear(Extension::Rotate(Vector3(1, 0, 7), 90.0f), {0, 1, 7});
    EXPECT_NEAR(Extension::Rotate(Vector2(1, 1), -45.0f).x, std::sqrt(2.0f), 1e-5f);
    ExpectNear(Extension::NormalizeLR({-3, 5, 1}), {-1, 0, 0});
    ExpectNear(Extension::NormalizeLR({0.00001f, 5, 1}), {0, 0, 0});

    EXPECT_FLOAT_EQ(Util::ConvertWP(250.0f), 2.5f);
    EXPECT_FLOAT_EQ(Util::LengthToPos(30.0f), 3.0f);
    EXPECT_FLOAT_EQ(Util::PosToLength(3.0f), 30.0f);
    EXPECT_FLOAT_EQ(Util::FeetToPos(1000.0f), 0.0f);
    EXPECT_FLOAT_EQ(Util::PosToFeet(0.0f), 1000.0f);
    EXPECT_FLOAT_EQ(Util::GetDeltaX(300.0f, 60.0f), Util::GetDeltaX(300.0f, 30.0f));
    EXPECT_FLOAT_EQ(Util::GetDeltaX(300.0f, 60.0f), 0.1f);
    EXPECT_FLOAT_EQ(Util::CalcPlayTimeByLength(500.0f, 250.0f), 200.0f);  // 500 / (250 x 0.01)
}

class TransformGeometry : public testing_support::RuntimeFixture {};

TEST_F(TransformGeometry, FacingAlongADirectionFlipsAndTiltsALeftFacingSprite) {
    engine::Transform* t = engine::GameObject::Create("effect")->transform();
    t->SetLocalScale({2, 1, 1});
    struct Case {
        Vector3 dir;
        float scaleX;
        float rotationZ;
    };
    const Case cases[] = {
        {{1, 1, 0}, -2.0f, 45.0f},    // -315, read back as 45
        {{-1, 1, 0}, 2.0f, 315.0f},
        {{1, 0, 0}, -2.0f, 0.0f},
        {{-1, -1, 0}, 2.0f, 45.0f},
        {{0, 0, 0}, 2.0f, 0.0f},      // no direction: no tilt, faces left
    };
    for (const Case& c : cases) {
        Extension::SetFlipLook(t, c.dir);
        EXPECT_FLOAT_EQ(t->localScale().x, c.scaleX) << c.dir.x << "," << c.dir.y;
        EXPECT_NEAR(std::fmod(t->localEulerAngles().z + 360.0f, 360.0f), c.rotationZ, 1e-3f) << c.dir.x << "," << c.dir.y;
        EXPECT_FLOAT_EQ(t->localScale().y, 1.0f);
    }
    Extension::SetDir(t, {0, 1, 0});
    EXPECT_NEAR(t->localEulerAngles().z, 270.0f, 1e-3f);

    EXPECT_TRUE(Util::Flip(t->gameObject()));   // was facing left (positive x)
    EXPECT_FALSE(Util::Flip(t->gameObject()));
    EXPECT_FALSE(Util::Flip(nullptr));
}

TEST_F(TransformGeometry, CoordinateSettersReplaceOrAddOneAxis) {
    engine::Transform* parent = engine::GameObject::Create("parent")->transform();
    parent->SetPosition({10, 10, 0});
    engine::Transform* t = engine::GameObject::Create("child")->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition({1, 2, 3});
    engine::GameObject* go = t->gameObject();

    Util::SetXPos(go, 0);  // world
    ExpectNear(t->localPosition(), {-10, 2, 3});
    Util::SetYWorldPos(go, 12);
    ExpectNear(t->localPosition(), {-10, 2, 3});
    Util::SetXLocalPos(go, 1);
    Util::SetYLocalPos(go, 1);
    Util::SetZLocalPos(go, 1);
    ExpectNear(t->localPosition(), {1, 1, 1});
    Util::AddXPos(go, 2);
    Util::AddYPos(t, 2, true);
    ExpectNear(t->localPosition(), {3, 3, 1});
    Util::AddYPos(t, 1, false);
    ExpectNear(t->position(), {13, 14, 1});
    Util::SetPos(t, {0, 0, 0}, true);
    ExpectNear(t->localPosition(), {-10, -10, 0});
    Util::SetPos(t, {0, 0, 0}, false);
    ExpectNear(t->position(), {10, 10, 0});
    Util::SetXLocalScale(go, 3);
    Util::SetYLocalScale(go, 4);
    ExpectNear(t->localScale(), {3, 4, 1});
    Extension::SetXPos(t, 11);
    Extension::SetYPos(t, 9);
    ExpectNear(t->localPosition(), {1, -1, 0});
    Extension::SetXLocalPos(t, 5);
    Extension::SetYLocalPos(t, 6);
    ExpectNear(t->localPosition(), {5, 6, 0});
    // the Util forms ignore null
    Util::SetXPos(nullptr, 1);
    Util::AddYPos(nullptr, 1, true);
    Util::SetPos(nullptr, {}, true);
}

TEST(MeshGeometry, ReversingNormalsFlipsEveryTriangleAndRemappingFitsUvsIntoARect) {
    auto mesh = engine::Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    Extension::ReverseNormals(mesh.get());
    EXPECT_EQ(mesh->normals()[2], Vector3(0, 0, 1));
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{2, 0, 3}));

    mesh->SetUVs(0, {{0.5f, 0.5f}, {1.0f, 0.5f}, {1.0f, 1.0f}, {0.5f, 1.0f}});
    EXPECT_EQ(Extension::GetRect(mesh.get(), 0), Rect(0.5f, 0.5f, 0.5f, 0.5f));
    Extension::SetUVs(mesh.get(), 0, Rect(0.0f, 0.0f, 0.25f, 0.5f));
    EXPECT_EQ(mesh->uv(0)[0], Vector2(0.0f, 0.0f));
    EXPECT_EQ(mesh->uv(0)[2], Vector2(0.25f, 0.5f));
    EXPECT_EQ(mesh->uv(0)[3], Vector2(0.0f, 0.5f));
}

}  // namespace

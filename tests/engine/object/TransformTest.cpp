#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/object/LayerMask.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "support/RuntimeFixture.h"

namespace engine_test {
namespace {

using namespace engine;

class Placement : public testing_support::RuntimeFixture {};

TEST_F(Placement, WorldValuesComposeThroughParentsAndReparentingKeepsOrResetsThem) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 1});
    Transform* child = GameObject::Create("Child")->transform();
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    // scaled by 2, turned a quarter counter-clockwise, moved by 10
    EXPECT_TRUE(child->position() == Vector3(10, 2, 0));
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(parent->InverseTransformPoint(child->position()) == Vector3(1, 0, 0));

    child->SetPosition({10, 4, 0});
    EXPECT_TRUE(child->localPosition() == Vector3(2, 0, 0));

    // keeping world placement across a re-parent
    Transform* other = GameObject::Create("Other")->transform();
    other->SetPosition({-5, 0, 0});
    child->SetParent(other, true);
    EXPECT_TRUE(child->position() == Vector3(10, 4, 0));
    EXPECT_TRUE(child->lossyScale() == Vector3(2, 2, 1));
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, 1e-3f);
    // keeping local values instead
    child->SetParent(parent, false);
    EXPECT_TRUE(child->localPosition() == Vector3(15, 4, 0));
}

TEST_F(Placement, ChildrenKeepTheirOrderAndPathsFindThem) {
    Transform* root = GameObject::Create("Root")->transform();
    auto make = [](const char* name, Transform* parent) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetParent(parent, false);
        return t;
    };
    Transform* a = make("A", root);
    Transform* b = make("B", root);
    Transform* deep = make("Deep", b);
    EXPECT_EQ(root->GetChild(0), a);
    EXPECT_EQ(root->GetChild(5), nullptr);
    EXPECT_EQ(root->Find("B/Deep"), deep);
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
    EXPECT_EQ(root->Find("b"), nullptr);  // names are exact
    EXPECT_EQ(deep->root(), root);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    // no cycles
    root->SetParent(deep);
    EXPECT_EQ(root->parent(), nullptr);
    // a destroyed child leaves its parent's list
    DestroyImmediate(a->gameObject());
    EXPECT_EQ(root->childCount(), 1);
}

TEST_F(Placement, LayersGoByNumberAndName) {
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    LayerMask::SetLayerName(8, "Pick");
    EXPECT_EQ(LayerMask::LayerToName(8), "Pick");
    GameObject* object = GameObject::Create("L");
    object->SetLayer(LayerMask::NameToLayer("Pick"));
    EXPECT_EQ(object->layer(), 8);
    object->SetLayer(40);  // out of range: kept
    EXPECT_EQ(object->layer(), 8);
    EXPECT_EQ(LayerMask::LayerToName(99), "");
}

// An oracle for world values made from the local values alone, step by step up the chain.
Vector3 PointThroughChain(const Transform* t, Vector3 p) {
    for (; t; t = t->parent()) p = t->localRotation() * Vector3::Scale(t->localScale(), p) + t->localPosition();
    return p;
}

Quaternion RotationThroughChain(const Transform* t) {
    Quaternion q = Quaternion::identity();
    for (; t; t = t->parent()) q = t->localRotation() * q;
    return q;
}

struct CacheCase {
    const char* name;
    std::function<void(Transform* top, Transform* mid, Transform* leaf, Transform* other)> change;
    bool turnsOrScales;  // whether the leaf's world axes may differ after it
};

// World values are read (and cached) first, then something up the chain changes: every
// read after it must see the change, through any number of levels.
TEST_F(Placement, CachedWorldValuesFollowEveryChangeUpTheChain) {
    const CacheCase cases[] = {
        {"top moves", [](Transform* top, Transform*, Transform*, Transform*) { top->SetLocalPosition({5, -3, 0}); }, false},
        {"top turns", [](Transform* top, Transform*, Transform*, Transform*) { top->SetLocalEulerAngles({0, 0, 30}); }, true},
        {"middle flips", [](Transform*, Transform* mid, Transform*, Transform*) { mid->SetLocalScale({-1, 2, 1}); }, true},
        {"middle placed in world", [](Transform*, Transform* mid, Transform*, Transform*) { mid->SetPosition({1, 1, 0}); }, false},
        {"middle rotated in world", [](Transform*, Transform* mid, Transform*, Transform*) {
             mid->Rotate({0, 0, 45}, true);
         }, true},
        {"middle re-parented keeping locals", [](Transform*, Transform* mid, Transform*, Transform* other) {
             mid->SetParent(other, false);
         }, true},
        {"leaf translated", [](Transform*, Transform*, Transform* leaf, Transform*) { leaf->Translate({1, 0, 0}); }, false},
        {"other moves after the re-parent", [](Transform*, Transform* mid, Transform*, Transform* other) {
             mid->SetParent(other, false);
             (void)mid->position();
             other->SetLocalPosition({0, 9, 0});
         }, true},
    };
    for (const CacheCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetForTests();
        Transform* top = GameObject::Create("Top")->transform();
        Transform* mid = GameObject::Create("Mid")->transform();
        Transform* leaf = GameObject::Create("Leaf")->transform();
        Transform* other = GameObject::Create("Other")->transform();
        other->SetLocalPosition({-4, 0, 0});
        other->SetLocalEulerAngles({0, 0, -90});
        mid->SetParent(top, false);
        leaf->SetParent(mid, false);
        top->SetLocalPosition({10, 0, 0});
        mid->SetLocalEulerAngles({0, 0, 90});
        mid->SetLocalPosition({0, 2, 0});
        leaf->SetLocalPosition({3, 0, 0});
        leaf->SetLocalScale({2, 1, 1});
        (void)leaf->position();  // fill the caches
        (void)leaf->rotation();
        (void)leaf->lossyScale();
        const std::uint32_t seen = leaf->worldChanges();
        const std::uint32_t seenLinear = leaf->linearChanges();
        (void)leaf->position();
        EXPECT_EQ(leaf->worldChanges(), seen) << "a read changes nothing";
        c.change(top, mid, leaf, other);
        EXPECT_NE(leaf->worldChanges(), seen) << "a cache keyed by the count must see the change";
        if (c.turnsOrScales) {
            EXPECT_NE(leaf->linearChanges(), seenLinear) << "a cache of the axes must see the turn or scale";
        } else {
            EXPECT_EQ(leaf->linearChanges(), seenLinear) << "a move keeps the axes";
        }
        EXPECT_TRUE(leaf->position() == PointThroughChain(leaf, Vector3::zero()));
        EXPECT_TRUE(leaf->TransformPoint({1, 1, 0}) == PointThroughChain(leaf, {1, 1, 0}));
        EXPECT_TRUE(leaf->rotation() == RotationThroughChain(leaf));
        EXPECT_TRUE(leaf->InverseTransformPoint(leaf->TransformPoint({1, 2, 0})) == Vector3(1, 2, 0));
    }
}

// A turn or scale to the bits a transform holds leaves every count, so caches keyed by them
// keep what they derived; the same value in other bits (a zero's sign) is a change, and the
// world values read after it are the new bits' own.
TEST_F(Placement, ATurnOrScaleToTheBitsHeldCountsNoChange) {
    const float nz = -0.0f;
    struct BitsCase {
        const char* name;
        std::function<void(Transform*)> set;
        bool changes;
    };
    const BitsCase cases[] = {
        {"the same turn", [](Transform* t) { t->SetLocalRotation(Quaternion::Euler(0, 0, 30)); }, false},
        {"the same scale", [](Transform* t) { t->SetLocalScale({2, 0, 1}); }, false},
        {"the same euler angles", [](Transform* t) { t->SetLocalEulerAngles({0, 0, 30}); }, false},
        {"a scale of -0 for +0", [nz](Transform* t) { t->SetLocalScale({2, nz, 1}); }, true},
        {"another turn", [](Transform* t) { t->SetLocalRotation(Quaternion::Euler(0, 0, 31)); }, true},
    };
    for (const BitsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetForTests();
        Transform* top = GameObject::Create("Top")->transform();
        Transform* leaf = GameObject::Create("Leaf")->transform();
        leaf->SetParent(top, false);
        top->SetLocalRotation(Quaternion::Euler(0, 0, 30));
        top->SetLocalScale({2, 0, 1});
        leaf->SetLocalPosition({1, 1, 0});
        (void)leaf->TransformVector({1, 1, 1});  // fill the caches
        const std::uint32_t world[] = {top->worldChanges(), leaf->worldChanges()};
        const std::uint32_t linear[] = {top->linearChanges(), leaf->linearChanges()};
        c.set(top);
        EXPECT_EQ(top->worldChanges() != world[0], c.changes);
        EXPECT_EQ(leaf->worldChanges() != world[1], c.changes);
        EXPECT_EQ(top->linearChanges() != linear[0], c.changes);
        EXPECT_EQ(leaf->linearChanges() != linear[1], c.changes);
        // a chain set straight to the values now held reads the same bits
        Transform* twinTop = GameObject::Create("TwinTop")->transform();
        Transform* twinLeaf = GameObject::Create("TwinLeaf")->transform();
        twinLeaf->SetParent(twinTop, false);
        twinTop->SetLocalRotation(top->localRotation());
        twinTop->SetLocalScale(top->localScale());
        twinLeaf->SetLocalPosition(leaf->localPosition());
        for (const Vector3& v : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}) {
            EXPECT_TRUE(Mathf::SameBits(leaf->TransformVector(v), twinLeaf->TransformVector(v)));
        }
        EXPECT_TRUE(Mathf::SameBits(leaf->position(), twinLeaf->position()));
        EXPECT_TRUE(Mathf::SameBits(leaf->rotation(), twinLeaf->rotation()));
    }
}

// A transform with no turn of its own takes its axes straight from its scale: they must be
// the rotation's products to the bit (zeros of either sign, huge and tiny scales), and a scale
// that is not finite must spread NaN as the products do.
TEST_F(Placement, AnUnturnedTransformsAxesAreTheRotationsProductsToTheBit) {
    const float scales[] = {1.0f, -1.0f, 0.0f, -0.0f, 2.5f, -1e-40f, 3e38f, INFINITY, NAN};
    auto same = [](const Vector3& a, const Vector3& b) {
        return std::memcmp(&a.x, &b.x, sizeof(float)) == 0 && std::memcmp(&a.y, &b.y, sizeof(float)) == 0 &&
               std::memcmp(&a.z, &b.z, sizeof(float)) == 0;
    };
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetLocalEulerAngles({0, 0, 30});
    parent->SetLocalScale({-1, 2, 1});
    Transform* child = GameObject::Create("Child")->transform();
    child->SetParent(parent, false);
    for (float s : scales) {
        SCOPED_TRACE(s);
        const Vector3 scale(s, 1.0f - s, s * 0.5f);
        child->SetLocalScale(scale);
        // the child's axes through the products, mapped by the parent as the child maps them
        const Quaternion q = Quaternion::identity();
        const Vector3 x = parent->TransformVector(q * Vector3(scale.x, 0, 0));
        const Vector3 y = parent->TransformVector(q * Vector3(0, scale.y, 0));
        const Vector3 z = parent->TransformVector(q * Vector3(0, 0, scale.z));
        for (const Vector3& v : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1), Vector3(-2, 0.5f, 3)}) {
            EXPECT_TRUE(same(child->TransformVector(v), x * v.x + y * v.y + z * v.z));
        }
    }
}

// A position read while the world values wait for their refresh is composed apart from
// them: it must be the refreshed one to the bit (zeros of either sign, flips, turns, a chain).
TEST_F(Placement, APositionReadBeforeTheRefreshIsTheRefreshedOneToTheBit) {
    auto bits = [](const Vector3& v) {
        std::uint32_t out[3];
        std::memcpy(out, &v.x, sizeof(out));
        return std::vector<std::uint32_t>(out, out + 3);
    };
    Transform* top = GameObject::Create("Top")->transform();
    Transform* mid = GameObject::Create("Mid")->transform();
    Transform* leaf = GameObject::Create("Leaf")->transform();
    mid->SetParent(top, false);
    leaf->SetParent(mid, false);
    const Vector3 places[] = {{0.0f, -0.0f, 0.0f}, {-0.0f, -0.0f, -0.0f}, {1.5f, -2.25f, 0.0f}, {-1e-40f, 3e30f, -0.0f}};
    const Vector3 turns[] = {{0, 0, 0}, {0, 0, 180}, {0, 0, 33}, {10, 20, -70}};
    const Vector3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {2, -0.5f, 1}, {0, 1, -0.0f}};
    for (const Vector3& place : places) {
        for (const Vector3& turn : turns) {
            for (const Vector3& scale : scales) {
                top->SetLocalPosition(place);
                top->SetLocalEulerAngles(turn);
                mid->SetLocalScale(scale);
                mid->SetLocalPosition({place.y, place.x, place.z});
                leaf->SetLocalEulerAngles({turn.z, turn.x, turn.y});
                leaf->SetLocalPosition(place);
                const Vector3 early[] = {top->position(), mid->position(), leaf->position()};
                (void)leaf->rotation();  // refreshes the chain
                EXPECT_EQ(bits(early[0]), bits(top->position()));
                EXPECT_EQ(bits(early[1]), bits(mid->position()));
                EXPECT_EQ(bits(early[2]), bits(leaf->position()));
            }
        }
    }
}

// A chain of three links: the top turned and scaled, the middle scaled the other way round,
// the last turned.
struct Chain {
    Transform* t[3];
};
Chain MakeChain(const Vector3& turn, const Vector3& scale) {
    Chain c{};
    for (Transform*& t : c.t) t = GameObject::Create("Link")->transform();
    c.t[1]->SetParent(c.t[0], false);
    c.t[2]->SetParent(c.t[1], false);
    c.t[0]->SetLocalEulerAngles(turn);
    c.t[0]->SetLocalScale(scale);
    c.t[1]->SetLocalScale({scale.y, scale.x, scale.z});
    c.t[2]->SetLocalEulerAngles({turn.z, turn.x, -turn.y});
    return c;
}

std::vector<std::uint32_t> Bits(const Vector3& v) {
    std::uint32_t out[3];
    std::memcpy(out, &v.x, sizeof(out));
    return std::vector<std::uint32_t>(out, out + 3);
}

std::vector<std::uint32_t> Bits(const Quaternion& q) {
    std::uint32_t out[4];
    std::memcpy(out, &q.x, sizeof(out));
    return std::vector<std::uint32_t>(out, out + 4);
}

// After moves alone, a refresh composes only the translations over the axes it kept: every
// world value must be what a chain placed afresh with the same local values gives, to the bit
// (zeros of either sign, flips, turns, a zero scale, moves at any level of the chain).
TEST_F(Placement, WorldValuesAfterMovesAloneAreTheFullRefreshsToTheBit) {
    const Vector3 turns[] = {{0, 0, 0}, {0, 0, 180}, {0, 0, -33}, {10, 20, -70}};
    const Vector3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {2, -0.5f, 1}, {0, 1, -0.0f}};
    const Vector3 places[] = {{0.0f, -0.0f, 0.0f}, {-0.0f, -0.0f, -0.0f}, {1.5f, -2.25f, 0.0f}, {-1e-40f, 3e30f, -0.0f}};
    for (const Vector3& turn : turns) {
        for (const Vector3& scale : scales) {
            Chain moved = MakeChain(turn, scale);
            (void)moved.t[2]->rotation();  // the axes are kept from here on
            for (std::size_t step = 0; step < std::size(places) * 3; ++step) {
                const Vector3& place = places[step % std::size(places)];
                moved.t[step % 3]->SetLocalPosition(place);
                if (step % 2 == 0) (void)moved.t[1]->position();  // a refresh part way up, at times
                Chain fresh = MakeChain(turn, scale);
                for (int i = 0; i < 3; ++i) fresh.t[i]->SetLocalPosition(moved.t[i]->localPosition());
                for (int i = 2; i >= 0; --i) {
                    SCOPED_TRACE(testing::Message() << "turn " << turn.z << " scale " << scale.x << " step " << step
                                                    << " link " << i);
                    EXPECT_EQ(Bits(moved.t[i]->position()), Bits(fresh.t[i]->position()));
                    for (const Vector3& axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
                        EXPECT_EQ(Bits(moved.t[i]->TransformVector(axis)), Bits(fresh.t[i]->TransformVector(axis)));
                    }
                    EXPECT_EQ(Bits(moved.t[i]->rotation()), Bits(fresh.t[i]->rotation()));
                    EXPECT_EQ(Bits(moved.t[i]->lossyScale()), Bits(fresh.t[i]->lossyScale()));
                }
            }
        }
    }
}

// A root moved while its world values are fresh keeps them fresh: they, its subtree's and the
// counts a reader keys its caches by must be what a root waiting for its full refresh gives, to
// the bit (zeros of either sign, huge, tiny, infinite and NaN places; Translate as SetPosition).
TEST_F(Placement, AMoveOfAFreshRootIsTheFullRefreshsToTheBit) {
    const Vector3 turns[] = {{0, 0, 0}, {0, 0, 180}, {10, 20, -70}};
    const Vector3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {0, 1, -0.0f}};
    const Vector3 places[] = {{0.0f, -0.0f, 0.0f}, {-0.0f, -0.0f, -0.0f}, {1.5f, -2.25f, 0.0f},
                              {-1e-40f, 3e38f, -0.0f}, {INFINITY, 1.0f, -0.0f}, {NAN, -INFINITY, 0.0f}};
    for (const Vector3& turn : turns) {
        for (const Vector3& scale : scales) {
            Chain fresh = MakeChain(turn, scale);
            Chain full = MakeChain(turn, scale);
            for (Chain* c : {&fresh, &full}) {
                c->t[1]->SetLocalPosition({0.5f, -0.0f, 0.0f});
                c->t[2]->SetLocalPosition({-0.0f, 2.0f, 0.0f});
            }
            for (std::size_t step = 0; step < std::size(places) * 2; ++step) {
                const Vector3& place = places[step % std::size(places)];
                SCOPED_TRACE(testing::Message() << "turn " << turn.z << " scale " << scale.x << " step " << step);
                const bool translate = step >= std::size(places);
                if (translate) {  // from another place each time, so no step starts from NaN
                    const Vector3& from = places[(step + 2) % std::size(places)];
                    fresh.t[0]->SetLocalPosition(from);
                    full.t[0]->SetLocalPosition(from);
                }
                std::uint32_t world[3], linear[3];
                for (int i = 0; i < 3; ++i) {
                    (void)fresh.t[i]->rotation();  // every world value fresh
                    world[i] = fresh.t[i]->worldChanges();
                    linear[i] = fresh.t[i]->linearChanges();
                }
                full.t[0]->SetLocalRotation(full.t[0]->localRotation());  // waits for its full refresh
                if (!translate) {
                    fresh.t[0]->SetLocalPosition(place);
                    full.t[0]->SetLocalPosition(place);
                } else {
                    fresh.t[0]->Translate(place, true);
                    full.t[0]->SetPosition(full.t[0]->position() + place);
                    // and a link with a parent, which goes through the parent's mapping
                    fresh.t[2]->Translate({place.y, 0.25f, place.x}, true);
                    full.t[2]->SetPosition(full.t[2]->position() + Vector3(place.y, 0.25f, place.x));
                }
                for (int i = 0; i < 3; ++i) {
                    SCOPED_TRACE(testing::Message() << "link " << i);
                    EXPECT_NE(fresh.t[i]->worldChanges(), world[i]);
                    EXPECT_EQ(fresh.t[i]->linearChanges(), linear[i]);
                    EXPECT_EQ(Bits(fresh.t[i]->position()), Bits(full.t[i]->position()));
                    EXPECT_EQ(Bits(fresh.t[i]->TransformPoint({1, -0.0f, 2})), Bits(full.t[i]->TransformPoint({1, -0.0f, 2})));
                    EXPECT_EQ(Bits(fresh.t[i]->rotation()), Bits(full.t[i]->rotation()));
                    EXPECT_EQ(Bits(fresh.t[i]->lossyScale()), Bits(full.t[i]->lossyScale()));
                }
            }
        }
    }
}

// A fresh root's move hands its fresh leaves their translations at once: every world value of
// every child, read at once, later or never, must be what children waiting for their full
// refresh give, to the bit; each move counts a change of every child it moved, not of its axes.
TEST_F(Placement, ChildrenOfAMovedFreshRootAreTheFullRefreshsToTheBit) {
    const Vector3 turns[] = {{0, 0, 0}, {0, 0, 180}, {10, 20, -70}};
    const Vector3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {0, 1, -0.0f}, {INFINITY, 1, 1}};
    const Vector3 places[] = {{0.0f, -0.0f, 0.0f}, {-0.0f, -0.0f, -0.0f}, {1.5f, -2.25f, 0.0f},
                              {-1e-40f, 3e38f, -0.0f}, {INFINITY, 1.0f, -0.0f}, {NAN, -INFINITY, 0.0f}};
    // the children's local places and turns, and how often each is read (0: only at the end)
    struct ChildCase {
        Vector3 place;
        Vector3 turn;
        std::size_t readEvery;
    };
    const ChildCase children[] = {
        {{0.0f, 0.0f, 0.0f}, {0, 0, 0}, 1},     {{-0.0f, -0.0f, -0.0f}, {0, 0, 0}, 1},
        {{0.5f, -0.0f, 2.0f}, {0, 0, 33}, 1},    {{0.0f, 0.0f, 0.0f}, {0, 0, 0}, 1},
        {{-3.0f, 1e-40f, 0.0f}, {0, 0, 90}, 0}, {{0.25f, 0.0f, 0.0f}, {0, 0, 0}, 2},
        {{0.0f, -1.0f, 0.0f}, {0, 0, 0}, 3},
    };
    constexpr std::size_t kChildren = std::size(children);
    for (const Vector3& turn : turns) {
        for (const Vector3& scale : scales) {
            // the same family twice: the fresh one's root moves while fresh, the full one's waits
            // for its full refresh at every move; the fourth child has a child of its own, read
            // after every move
            struct Family {
                Transform* root;
                Transform* child[kChildren];
                Transform* grandchild;
            } fresh{}, full{};
            for (Family* f : {&fresh, &full}) {
                f->root = GameObject::Create("Root")->transform();
                f->root->SetLocalEulerAngles(turn);
                f->root->SetLocalScale(scale);
                for (std::size_t c = 0; c < kChildren; ++c) {
                    f->child[c] = GameObject::Create("Child")->transform();
                    f->child[c]->SetParent(f->root, false);
                    f->child[c]->SetLocalPosition(children[c].place);
                    f->child[c]->SetLocalEulerAngles(children[c].turn);
                }
                f->grandchild = GameObject::Create("Grandchild")->transform();
                f->grandchild->SetParent(f->child[3], false);
                f->grandchild->SetLocalPosition({1.0f, -0.0f, 0.0f});
                for (Transform* t : f->child) (void)t->rotation();
                (void)f->grandchild->rotation();
            }
            std::uint32_t seen[kChildren];  // each child's count when it was last read
            for (std::size_t c = 0; c < kChildren; ++c) seen[c] = fresh.child[c]->worldChanges();
            for (std::size_t step = 0; step < std::size(places) * 2; ++step) {
                const Vector3& place = places[step % std::size(places)];
                SCOPED_TRACE(testing::Message() << "turn " << turn.z << " scale " << scale.x << " step " << step);
                std::uint32_t linear[kChildren];
                for (std::size_t c = 0; c < kChildren; ++c) linear[c] = fresh.child[c]->linearChanges();
                if (step == std::size(places)) fresh.child[2]->SetLocalEulerAngles({0, 0, -12});  // a child turned
                if (step == std::size(places)) full.child[2]->SetLocalEulerAngles({0, 0, -12});
                (void)fresh.root->rotation();  // the root fresh: its move keeps it so
                full.root->SetLocalScale(Vector3::zero());
                full.root->SetLocalScale(scale);  // the root and all below wait for their full refresh
                if (step % 2 == 0) {
                    fresh.root->SetLocalPosition(place);
                    full.root->SetLocalPosition(place);
                } else {
                    fresh.root->Translate(place, true);
                    full.root->SetPosition(full.root->position() + place);
                }
                for (std::size_t c = 0; c < kChildren; ++c) {
                    const std::size_t every = children[c].readEvery;
                    const bool last = step + 1 == std::size(places) * 2;
                    if (!last && (every == 0 || step % every != 0)) continue;
                    SCOPED_TRACE(testing::Message() << "child " << c);
                    Transform* a = fresh.child[c];
                    Transform* b = full.child[c];
                    EXPECT_EQ(Bits(a->position()), Bits(b->position()));
                    EXPECT_NE(a->worldChanges(), seen[c]);
                    if (step != std::size(places) || c != 2) EXPECT_EQ(a->linearChanges(), linear[c]);
                    seen[c] = a->worldChanges();
                    EXPECT_EQ(Bits(a->TransformPoint({1, -0.0f, 2})), Bits(b->TransformPoint({1, -0.0f, 2})));
                    EXPECT_EQ(Bits(a->rotation()), Bits(b->rotation()));
                    EXPECT_EQ(Bits(a->lossyScale()), Bits(b->lossyScale()));
                }
                EXPECT_EQ(Bits(fresh.grandchild->position()), Bits(full.grandchild->position()));
                EXPECT_EQ(Bits(fresh.grandchild->rotation()), Bits(full.grandchild->rotation()));
            }
        }
    }
}

// A flipped parent with a turned child: the world mapping is not a rotation times a scale,
// and points must still map as the chain of local steps does.
TEST_F(Placement, PointsMapExactlyUnderAFlippedParentWithATurnedChild) {
    Transform* parent = GameObject::Create("Facing")->transform();
    parent->SetLocalScale({-1, 1, 1});
    Transform* child = GameObject::Create("Arm")->transform();
    child->SetParent(parent, false);
    child->SetLocalEulerAngles({0, 0, 30});
    const Vector3 tip = child->TransformPoint({1, 0, 0});
    EXPECT_TRUE(tip == PointThroughChain(child, {1, 0, 0}));
    EXPECT_NEAR(tip.x, -std::cos(30.0f * 3.14159265f / 180.0f), 1e-5f);
    EXPECT_NEAR(tip.y, std::sin(30.0f * 3.14159265f / 180.0f), 1e-5f);
}

}  // namespace
}  // namespace engine_test

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/object/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/runtime/Time.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using namespace engine;

class TriggerTest : public PhysicsFixture {};

TEST_F(TriggerTest, TwoTriggersEnterStayAndExitAtTheStep) {
    GameObject* a = Circle("a", 0.0f, 0.0f);
    GameObject* b = Circle("b", 0.8f, 0.0f);
    EXPECT_TRUE(Take().empty()) << "nothing before the first step";

    EXPECT_EQ(StepAndTake(), (Lines{"a.Enter(b)", "b.Enter(a)"}));
    EXPECT_EQ(StepAndTake(), (Lines{"a.Stay(b)", "b.Stay(a)"}));

    b->transform()->SetPosition({1.2f, 0.0f, 0.0f});
    EXPECT_TRUE(Take().empty()) << "a move is seen at the next step";
    EXPECT_EQ(StepAndTake(), (Lines{"a.Exit(b)", "b.Exit(a)"}));
    EXPECT_TRUE(StepAndTake().empty());
    (void)a;
}

TEST_F(TriggerTest, LeavingTheWorldInsideExitsOnceAtOnce) {
    struct Case {
        const char* name;
        void (*leave)(GameObject* b);
        bool canReturn;
        void (*back)(GameObject* b);
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject* b) { b->GetComponent<Collider>()->SetEnabled(false); }, true,
         [](GameObject* b) { b->GetComponent<Collider>()->SetEnabled(true); }},
        {"given back to the pool (deactivated)", [](GameObject* b) { b->SetActive(false); }, true,
         [](GameObject* b) { b->SetActive(true); }},
        {"parent deactivated",
         [](GameObject* b) { b->transform()->parent()->gameObject()->SetActive(false); }, true,
         [](GameObject* b) { b->transform()->parent()->gameObject()->SetActive(true); }},
        {"object destroyed", [](GameObject* b) { Object::DestroyImmediate(b); }, false, nullptr},
        {"collider destroyed", [](GameObject* b) { Object::DestroyImmediate(b->GetComponent<Collider>()); }, false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetForTests();
        Contacts().clear();
        Circle("a", 0.0f, 0.0f);
        GameObject* holder = GameObject::Create("holder");
        GameObject* b = Circle("b", 0.5f, 0.0f);
        b->transform()->SetParent(holder->transform());
        ASSERT_EQ(StepAndTake().size(), 2u);

        c.leave(b);
        EXPECT_EQ(Take(), (Lines{"a.Exit(b)", "b.Exit(a)"})) << "both sides hear it before the call returns";
        EXPECT_TRUE(StepAndTake().empty()) << "and never again";
        if (c.canReturn) {
            c.back(b);
            EXPECT_TRUE(Take().empty());
            EXPECT_EQ(StepAndTake(), (Lines{"a.Enter(b)", "b.Enter(a)"})) << "back inside: a new enter at the step";
        }
    }
}

TEST_F(TriggerTest, AReceiverTakesOnlyTheTagsItAccepts) {
    GameObject* receiver = Circle("receiver", 0.0f, 0.0f, 3.0f);
    receiver->GetComponent<ContactLog>()->acceptedTags = {"char", "main", "barrier"};
    const char* tags[] = {"bullet", "char", "Untagged", "main", "pick", "barrier"};
    float x = -2.5f;
    for (const char* tag : tags) {
        GameObject* other = Circle(tag, x, 0.0f, 0.2f);
        x += 1.0f;
        other->SetTag(tag);
        other->GetComponent<ContactLog>()->SetEnabled(false);  // listeners hear whatever their own flag
    }
    EXPECT_EQ(StepAndTake(), (Lines{"bullet.Enter(receiver)", "receiver.Enter(char)", "char.Enter(receiver)",
                                    "Untagged.Enter(receiver)", "receiver.Enter(main)", "main.Enter(receiver)",
                                    "pick.Enter(receiver)", "receiver.Enter(barrier)", "barrier.Enter(receiver)"}));
    Object::DestroyImmediate(receiver);
    EXPECT_EQ(Take(), (Lines{"bullet.Exit(receiver)", "receiver.Exit(char)", "char.Exit(receiver)",
                             "Untagged.Exit(receiver)", "receiver.Exit(main)", "main.Exit(receiver)",
                             "pick.Exit(receiver)", "receiver.Exit(barrier)", "barrier.Exit(receiver)"}))
        << "exits pass the same filter as enters";
}

TEST_F(TriggerTest, WithinAStepExitsComeFirstThenEntersThenStaysInWorldOrder) {
    GameObject* a = Circle("a", 0.0f, 0.0f);
    GameObject* b = Circle("b", 0.6f, 0.0f);
    GameObject* c = Circle("c", 5.0f, 0.0f);
    GameObject* d = Circle("d", 5.6f, 0.0f);
    EXPECT_EQ(StepAndTake(), (Lines{"a.Enter(b)", "b.Enter(a)", "c.Enter(d)", "d.Enter(c)"}));

    d->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    c->transform()->SetPosition({0.3f, 0.5f, 0.0f});  // into a and b
    EXPECT_EQ(StepAndTake(), (Lines{"c.Exit(d)", "d.Exit(c)", "a.Enter(c)", "c.Enter(a)", "b.Enter(c)",
                                    "c.Enter(b)", "a.Stay(b)", "b.Stay(a)"}));
    (void)a;
    (void)b;
}

// Two shots meeting one target in one step are told in the order they last entered the
// world, whichever of them was made first: a pooled copy back in play counts as new.
TEST_F(TriggerTest, ContactsAndQueriesGoInTheOrderCollidersLastEnteredTheWorld) {
    struct Case {
        const char* name;
        void (*leave)(GameObject* first);
        void (*back)(GameObject* first);
    };
    const Case cases[] = {
        {"deactivated", [](GameObject* o) { o->SetActive(false); }, [](GameObject* o) { o->SetActive(true); }},
        {"collider disabled", [](GameObject* o) { o->GetComponent<Collider>()->SetEnabled(false); },
         [](GameObject* o) { o->GetComponent<Collider>()->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetForTests();
        Contacts().clear();
        Circle("t", 0.0f, 0.0f);
        GameObject* first = Circle("first", 0.6f, 0.0f);
        Circle("second", -0.6f, 0.0f);
        EXPECT_EQ(StepAndTake(), (Lines{"t.Enter(first)", "first.Enter(t)", "t.Enter(second)", "second.Enter(t)"}));

        c.leave(first);
        Take();
        c.back(first);
        EXPECT_EQ(StepAndTake(), (Lines{"t.Enter(first)", "first.Enter(t)", "t.Stay(second)", "second.Stay(t)"}))
            << "enters before stays";
        EXPECT_EQ(StepAndTake(), (Lines{"t.Stay(second)", "second.Stay(t)", "t.Stay(first)", "first.Stay(t)"}))
            << "first entered last";
        std::vector<Collider*> found;
        Physics::OverlapCircle({0.0f, 0.0f}, 2.0f, found);
        std::string names;
        for (const Collider* collider : found) names += collider->name() + " ";
        EXPECT_EQ(names, "t second first ") << "queries sort the same way";
    }
}

TEST_F(TriggerTest, AListenerThatEndsAContactDuringTheStepEndsItOnce) {
    GameObject* a = Circle("a", 0.0f, 0.0f);
    GameObject* b = Circle("b", 0.6f, 0.0f);
    GameObject* c = Circle("c", -0.6f, 0.0f);
    // a's first enter takes c out of the world: its enter with a is not told any more
    a->GetComponent<ContactLog>()->onEnter = [c](Collider*) { c->SetActive(false); };
    EXPECT_EQ(StepAndTake(), (Lines{"a.Enter(b)", "b.Enter(a)"}));
    EXPECT_EQ(StepAndTake(), (Lines{"a.Stay(b)", "b.Stay(a)"}));
    (void)b;
}

// A receiver that logs under its own label, so that several on one object can be told apart.
class LabelledLog : public Behaviour, public TriggerListener {
public:
    std::string label;
    std::function<void()> onEnter;

    void OnTriggerEnter(Collider* other) override {
        Contacts().push_back(label + ".Enter(" + other->name() + ")");
        if (onEnter) onEnter();
    }
};

class NoReceiver : public Behaviour {};

// An object's receivers are called in the order of its components, skipping the others, and
// a receiver that adds or destroys components during its call changes who follows, as a walk
// over the components at that moment finds them; also once a destroyed component ahead of
// them has been swept out of the list since the receivers were last looked at.
TEST_F(TriggerTest, AnObjectsReceiversAreCalledInComponentOrderAsTheCallsChangeThem) {
    struct Case {
        const char* name;
        bool sweptAhead;  // a component ahead of the receivers destroyed and swept first
        enum { kNothing, kAddsReceiver, kAddsOther, kDestroysNext } during;
        Lines expected;
    };
    const Case cases[] = {
        {"as they stand", false, Case::kNothing, {"r1.Enter(b)", "r2.Enter(b)"}},
        {"one added during the first", false, Case::kAddsReceiver, {"r1.Enter(b)", "r2.Enter(b)", "r3.Enter(b)"}},
        {"a plain component added", false, Case::kAddsOther, {"r1.Enter(b)", "r2.Enter(b)"}},
        {"the next destroyed", false, Case::kDestroysNext, {"r1.Enter(b)"}},
        {"after a sweep, as they stand", true, Case::kNothing, {"r1.Enter(b)", "r2.Enter(b)"}},
        {"after a sweep, one added", true, Case::kAddsReceiver, {"r1.Enter(b)", "r2.Enter(b)", "r3.Enter(b)"}},
        {"after a sweep, the next destroyed", true, Case::kDestroysNext, {"r1.Enter(b)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetForTests();
        Contacts().clear();
        GameObject* a = GameObject::Create("a");
        a->AddComponent<CircleCollider>();
        Behaviour* ahead = a->AddComponent<NoReceiver>();
        a->AddComponent<NoReceiver>();
        auto* r1 = a->AddComponent<LabelledLog>();
        r1->label = "r1";
        auto* r2 = a->AddComponent<LabelledLog>();
        r2->label = "r2";
        GameObject* b = GameObject::Create("b");
        b->transform()->SetPosition({5.0f, 0.0f, 0.0f});
        b->AddComponent<CircleCollider>();
        Frames(1, 0.02f);
        if (c.sweptAhead) {
            Object::DestroyImmediate(ahead);
            Frames(1, 0.02f);  // its step looks at the receivers again, its end sweeps
        }
        r1->onEnter = [&c, a, r2] {
            if (c.during == Case::kAddsReceiver) a->AddComponent<LabelledLog>()->label = "r3";
            if (c.during == Case::kAddsOther) a->AddComponent<NoReceiver>();
            if (c.during == Case::kDestroysNext) Object::DestroyImmediate(r2);
        };
        b->transform()->SetPosition({0.5f, 0.0f, 0.0f});
        Frames(1, 0.02f);
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(TriggerTest, EnablingInsideEntersAtTheNextStepAndTwoCollidersOfOneObjectNeverMeet) {
    GameObject* a = Circle("a", 0.0f, 0.0f);
    a->AddComponent<BoxCollider>();  // a second collider on a
    GameObject* b = Circle("b", 0.0f, 0.0f);
    b->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_TRUE(StepAndTake().empty());

    b->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(StepAndTake(), (Lines{"a.Enter(b)", "b.Enter(a)", "a.Enter(b)", "b.Enter(a)"}))
        << "one contact per pair of colliders";
}

TEST_F(TriggerTest, TheCollisionMatrixDecidesWhichLayersMeet) {
    LayerMask::SetLayerName(8, "MainChar");
    GameObject* a = Circle("a", 0.0f, 0.0f);
    GameObject* b = Circle("b", 0.5f, 0.0f);
    a->SetLayer(LayerMask::NameToLayer("MainChar"));
    Physics::IgnoreLayerCollision(8, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8)) << "the matrix is symmetric";
    EXPECT_TRUE(StepAndTake().empty());

    b->SetLayer(8);
    EXPECT_EQ(StepAndTake(), (Lines{"a.Enter(b)", "b.Enter(a)"})) << "a layer meets itself";
    b->SetLayer(0);
    EXPECT_EQ(StepAndTake(), (Lines{"a.Exit(b)", "b.Exit(a)"})) << "a layer change is seen at the step";

    Physics::IgnoreLayerCollision(0, 8, false);
    EXPECT_EQ(StepAndTake(), (Lines{"a.Enter(b)", "b.Enter(a)"}));
    Physics::IgnoreLayerCollision(40, 0);  // out of range: refused, nothing changes
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
}

// Pairs of layers that do not meet are not even sought; opening the matrix or moving an
// object to a layer that meets finds them at the next step, with nothing moving.
TEST_F(TriggerTest, PairsNeverSoughtAreFoundOnceTheirLayersMeet) {
    Physics::IgnoreLayerCollision(3, 4);
    GameObject* a = Circle("a", 0.0f, 0.0f);
    GameObject* b = Circle("b", 0.5f, 0.0f);
    GameObject* c = Circle("c", -0.6f, 0.0f);  // touches a only
    a->SetLayer(3);
    b->SetLayer(4);
    c->SetLayer(4);
    EXPECT_TRUE(StepAndTake().empty());
    EXPECT_EQ(StepAndTake(), Lines{}) << "still nothing a step later";

    Physics::IgnoreLayerCollision(3, 4, false);
    EXPECT_EQ(StepAndTake(), (Lines{"a.Enter(b)", "b.Enter(a)", "a.Enter(c)", "c.Enter(a)"}));

    Physics::IgnoreLayerCollision(3, 5);
    b->SetLayer(5);
    c->SetLayer(5);
    EXPECT_EQ(StepAndTake(), (Lines{"a.Exit(b)", "b.Exit(a)", "a.Exit(c)", "c.Exit(a)"}));
    c->SetLayer(3);
    EXPECT_EQ(StepAndTake(), (Lines{"a.Enter(c)", "c.Enter(a)"})) << "a layer change alone seeks the pairs again";
}

// The layers an object's receivers listen to are kept between steps: they must follow every
// receiver that goes or comes, and every change of the layers a receiver listens to, with
// nothing moving. A pair nobody listens to any more ends (heard by nobody), and a receiver
// added later, or listening again, hears it begin, never a stay it did not enter.
TEST_F(TriggerTest, ReceiversThatGoAndComeOrChangeTheirLayersDecideWhichPairsAreSought) {
    GameObject* a = Circle("a", 0.0f, 0.0f);
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    b->AddComponent<CircleCollider>()->SetRadius(0.5f);
    EXPECT_EQ(StepAndTake(), Lines{"a.Enter(b)"});

    Object::DestroyImmediate(a->GetComponent<ContactLog>());
    EXPECT_TRUE(StepAndTake().empty());
    auto* log = a->AddComponent<ContactLog>();
    EXPECT_EQ(StepAndTake(), Lines{"a.Enter(b)"});
    EXPECT_EQ(StepAndTake(), Lines{"a.Stay(b)"});

    log->layers = 1u << 5;  // b is on layer 0
    EXPECT_TRUE(StepAndTake().empty());
    log->layers = ~0u;
    EXPECT_EQ(StepAndTake(), Lines{"a.Enter(b)"});
    EXPECT_EQ(StepAndTake(), Lines{"a.Stay(b)"});
}

TEST_F(TriggerTest, CollidersFollowTheirTransformsThroughTheHierarchy) {
    GameObject* probe = Circle("probe", 3.0f, 1.0f, 0.05f);
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* box = child->AddComponent<BoxCollider>();
    box->SetSize({1.0f, 0.2f});
    child->AddComponent<ContactLog>();
    EXPECT_TRUE(StepAndTake().empty());

    // (1, 0) under a parent at (1, 1) scaled by 2: a box 2 x 0.4 centred at (3, 1)
    parent->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    parent->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_EQ(StepAndTake(), (Lines{"probe.Enter(child)", "child.Enter(probe)"}));
    EXPECT_NEAR(box->bounds().size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(box->bounds().size().y, 0.4f, 1e-5f);

    // turned a quarter about the parent: the box now stands at (1, 3)
    parent->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_EQ(StepAndTake(), (Lines{"probe.Exit(child)", "child.Exit(probe)"}));
    EXPECT_TRUE(box->OverlapPoint({1.0f, 3.9f}));
    EXPECT_FALSE(box->OverlapPoint({1.5f, 3.0f}));
    (void)probe;
}

// A collider turned back to a map it had before takes the pieces it kept for it: they must be
// the pieces a fresh build gives, to the bit, for every kind of shape, through turns, scales
// and mirrorings and after a change of the shape itself.
TEST_F(TriggerTest, ATurnBackToAnEarlierMapGivesThePiecesAFreshBuildGives) {
    struct Shape {
        const char* name;
        Collider* (*make)(GameObject* go);
        void (*change)(Collider* collider);  // a new shape, of the same kind
    };
    const Shape shapes[] = {
        {"circle off centre",
         [](GameObject* go) -> Collider* {
             auto* circle = go->AddComponent<CircleCollider>();
             circle->SetRadius(0.15f);
             circle->SetOffset({0.3f, -0.1f});
             return circle;
         },
         [](Collider* c) { static_cast<CircleCollider*>(c)->SetRadius(0.4f); }},
        {"box",
         [](GameObject* go) -> Collider* {
             auto* box = go->AddComponent<BoxCollider>();
             box->SetSize({1.3f, 0.2f});
             box->SetOffset({0.1f, 0.05f});
             return box;
         },
         [](Collider* c) { static_cast<BoxCollider*>(c)->SetSize({0.7f, 0.9f}); }},
        {"capsule",
         [](GameObject* go) -> Collider* {
             auto* capsule = go->AddComponent<CapsuleCollider>();
             capsule->SetRadius(0.3f);
             capsule->SetHeight(1.6f);
             capsule->SetOffset({0.0f, 0.8f});
             return capsule;
         },
         [](Collider* c) { static_cast<CapsuleCollider*>(c)->SetHeight(1.1f); }},
        {"concave polygon",
         [](GameObject* go) -> Collider* {
             auto* polygon = go->AddComponent<PolygonCollider>();
             polygon->SetPoints({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.3f}, {0.0f, 1.0f}});
             return polygon;
         },
         [](Collider* c) { static_cast<PolygonCollider*>(c)->SetPoints({{0.0f, 0.0f}, {0.8f, 0.1f}, {0.2f, 0.9f}}); }},
    };
    struct Placing {
        float turn;
        Vector3 scale;
    };
    const Placing a{0.0f, {1.0f, 1.0f, 1.0f}}, b{37.0f, {1.0f, 1.0f, 1.0f}}, c{-90.0f, {2.0f, 0.5f, 1.0f}},
        d{180.0f, {-1.0f, 1.0f, 1.0f}};
    // back and forth, a third map between; then the shape changed and, first of all, the map of
    // the pieces it had kept before the change
    const std::vector<Placing> rounds[2] = {{a, b, a, b, c, a, c, d, b, d}, {b, d, a, c, a, b, a}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        GameObject* kept = GameObject::Create("kept");
        GameObject* fresh = GameObject::Create("fresh");
        Collider* keeping = shape.make(kept);
        Collider* building = shape.make(fresh);
        for (int round = 0; round < 2; ++round) {
            if (round == 1) {
                shape.change(keeping);
                shape.change(building);
            }
            const std::vector<Placing>& placings = rounds[round];
            for (std::size_t k = 0; k < placings.size(); ++k) {
                SCOPED_TRACE("round " + std::to_string(round) + ", placing " + std::to_string(k));
                for (GameObject* go : {kept, fresh}) {
                    go->transform()->SetPosition({2.5f, -1.25f, 0.0f});
                    go->transform()->SetEulerAngles({0.0f, 0.0f, placings[k].turn});
                    go->transform()->SetLocalScale(placings[k].scale);
                }
                // the fresh one's shape set again as it is: built anew for the map now
                building->SetOffset(building->offset());
                Physics::SyncTransforms();
                const Bounds got = keeping->bounds(), want = building->bounds();
                ASSERT_TRUE(Mathf::SameBits(got.center, want.center) && Mathf::SameBits(got.extents, want.extents))
                    << "centre (" << got.center.x << ", " << got.center.y << ") for (" << want.center.x << ", "
                    << want.center.y << "), extents (" << got.extents.x << ", " << got.extents.y << ") for ("
                    << want.extents.x << ", " << want.extents.y << ")";
                for (float x = 0.5f; x <= 4.5f; x += 0.125f) {
                    for (float y = -3.25f; y <= 0.75f; y += 0.125f) {
                        ASSERT_EQ(keeping->OverlapPoint({x, y}), building->OverlapPoint({x, y})) << "at (" << x << ", " << y << ")";
                    }
                }
            }
        }
        Object::DestroyImmediate(kept);
        Object::DestroyImmediate(fresh);
    }
}

// A collider given back and taken again (as a pool does) enters at once but is placed where
// its object stands at its first read, or at the step: a query or its own bounds between its
// entry and the step see it where it is, not where its last life left it, and the step finds
// the pairs a placing at the step finds.
TEST_F(TriggerTest, AnEntryIsPlacedWhereItsObjectStandsAtItsFirstReadOrAtTheStep) {
    enum class Read { None, Query, Bounds, Point };
    for (Read read : {Read::None, Read::Query, Read::Bounds, Read::Point}) {
        SCOPED_TRACE(static_cast<int>(read));
        GameObject* probe = Circle("probe", 5.0f, 0.0f, 0.3f);
        GameObject* shot = Circle("shot", 0.0f, 0.0f, 0.2f);
        auto* collider = shot->GetComponent<CircleCollider>();
        EXPECT_TRUE(StepAndTake().empty());
        // its last life ends at (0, 0); the next one is enabled there, then moved onto the probe
        shot->SetActive(false);
        shot->SetActive(true);
        shot->transform()->SetPosition({5.0f, 0.25f, 0.0f});
        std::vector<Collider*> found;
        switch (read) {
            case Read::None: break;
            case Read::Query:
                Physics::OverlapPoint({5.0f, 0.3f}, found);
                EXPECT_EQ(found, (std::vector<Collider*>{probe->GetComponent<CircleCollider>(), collider}));
                Physics::OverlapPoint({0.0f, 0.0f}, found);
                EXPECT_TRUE(found.empty());
                break;
            case Read::Bounds:
                EXPECT_NEAR(collider->bounds().center.x, 5.0f, 1e-5f);
                EXPECT_NEAR(collider->bounds().center.y, 0.25f, 1e-5f);
                break;
            case Read::Point:
                EXPECT_TRUE(collider->OverlapPoint({5.0f, 0.4f}));
                EXPECT_FALSE(collider->OverlapPoint({0.0f, 0.0f}));
                break;
        }
        EXPECT_EQ(StepAndTake(), (Lines{"probe.Enter(shot)", "shot.Enter(probe)"}));
        EXPECT_NEAR(collider->bounds().center.x, 5.0f, 1e-5f);
        Object::DestroyImmediate(probe);
        Object::DestroyImmediate(shot);
        Take();
    }
}

TEST_F(TriggerTest, ShapesCoverWhatTheyShouldAndNoMore) {
    struct Probe {
        Vector2 point;
        bool inside;
    };
    struct Case {
        const char* name;
        void (*make)(GameObject* go);
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"capsule of a character standing at its ground point: radius 0.3, height 1.6",
         [](GameObject* go) {
             auto* capsule = go->AddComponent<CapsuleCollider>();
             capsule->SetRadius(0.3f);
             capsule->SetHeight(1.6f);
             capsule->SetOffset({0.0f, 0.8f});
         },
         {{{0.0f, 0.01f}, true}, {{0.0f, 1.59f}, true}, {{0.29f, 0.8f}, true}, {{0.0f, -0.01f}, false},
          {{0.0f, 1.61f}, false}, {{0.31f, 0.8f}, false}, {{0.28f, 0.02f}, false}, {{0.2f, 0.3f}, true}}},
        {"capsule lower than two radii is a circle",
         [](GameObject* go) {
             auto* capsule = go->AddComponent<CapsuleCollider>();
             capsule->SetRadius(0.5f);
             capsule->SetHeight(0.4f);
         },
         {{{0.0f, 0.49f}, true}, {{0.49f, 0.0f}, true}, {{0.36f, 0.36f}, false}}},
        {"capsule lying along x: radius 0.3, length 1.6, centred at (0.5, 0.2)",
         [](GameObject* go) {
             auto* capsule = go->AddComponent<CapsuleCollider>();
             capsule->SetRadius(0.3f);
             capsule->SetHeight(1.6f);
             capsule->SetDirection(0);
             capsule->SetOffset({0.5f, 0.2f});
         },
         {{{-0.29f, 0.2f}, true}, {{1.29f, 0.2f}, true}, {{0.5f, 0.49f}, true}, {{-0.31f, 0.2f}, false},
          {{0.5f, 0.51f}, false}, {{0.5f, 0.9f}, false}}},
        {"capsule along the depth axis is a circle of its radius",
         [](GameObject* go) {
             auto* capsule = go->AddComponent<CapsuleCollider>();
             capsule->SetRadius(0.3f);
             capsule->SetHeight(1.6f);
             capsule->SetDirection(2);
         },
         {{{0.0f, 0.29f}, true}, {{0.29f, 0.0f}, true}, {{0.0f, 0.31f}, false}, {{0.0f, 0.7f}, false}}},
        {"concave polygon (an L)",
         [](GameObject* go) {
             go->AddComponent<PolygonCollider>()->SetPoints(
                 {{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 2.0f}, {0.0f, 2.0f}});
         },
         {{{0.5f, 1.5f}, true}, {{1.5f, 0.5f}, true}, {{1.5f, 1.5f}, false}, {{2.1f, 0.5f}, false}}},
        {"polygon wound clockwise, with an offset",
         [](GameObject* go) {
             auto* polygon = go->AddComponent<PolygonCollider>();
             polygon->SetPoints({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
             polygon->SetOffset({-0.5f, -0.5f});
         },
         {{{0.0f, 0.0f}, true}, {{0.45f, -0.45f}, true}, {{0.55f, 0.0f}, false}}},
        {"polygon with two points touches nothing",
         [](GameObject* go) { go->AddComponent<PolygonCollider>()->SetPoints({{0.0f, 0.0f}, {1.0f, 0.0f}}); },
         {{{0.0f, 0.0f}, false}, {{0.5f, 0.0f}, false}}},
        {"box mirrored by a negative scale",
         [](GameObject* go) {
             auto* box = go->AddComponent<BoxCollider>();
             box->SetSize({1.0f, 1.0f});
             box->SetOffset({1.0f, 0.0f});
             go->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
         },
         {{{-1.0f, 0.0f}, true}, {{1.0f, 0.0f}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetForTests();
        GameObject* go = GameObject::Create("shape");
        c.make(go);
        Physics::SyncTransforms();
        const Collider* collider = go->GetComponent<Collider>();
        for (const Probe& probe : c.probes) {
            EXPECT_EQ(collider->OverlapPoint(probe.point), probe.inside) << probe.point.x << ", " << probe.point.y;
        }
    }
}

TEST_F(TriggerTest, ContactsComeAtTheFixedStepsOfTheFrameLoopAndStandAtTimeScaleZero) {
    Circle("a", 0.0f, 0.0f);
    Circle("b", 0.5f, 0.0f);
    Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_TRUE(Take().empty());
    Time::SetTimeScale(1.0f);
    Frames(2, 0.02f);
    EXPECT_EQ(Take(), (Lines{"a.Enter(b)", "b.Enter(a)", "a.Stay(b)", "b.Stay(a)"}));
}

// A seeded crowd of moving triggers: the hash of every reported contact over 200 steps is
// pinned, so any change to what is reported or in which order shows here.
TEST_F(TriggerTest, TheSameSeededRunReportsTheSameContactsInTheSameOrder) {
    auto run = [] {
        Runtime::ResetForTests();
        Contacts().clear();
        XorShiftRandom random(20240611u);
        auto draw = [&random](float lo, float hi) { return random.Range(lo, hi); };
        std::vector<GameObject*> movers;
        for (int i = 0; i < 60; ++i) {
            GameObject* go = Circle("m" + std::to_string(i), draw(-5.0f, 5.0f), draw(-3.0f, 3.0f), draw(0.1f, 0.6f));
            if (i % 3 == 0) go->SetTag("char");
            if (i % 7 == 0) go->GetComponent<ContactLog>()->acceptedTags = {"char"};
            movers.push_back(go);
        }
        std::uint64_t hash = 1469598103934665603ull;
        std::size_t count = 0;
        for (int step = 0; step < 200; ++step) {
            for (GameObject* go : movers) {
                Vector3 p = go->transform()->position();
                p.x += draw(-0.2f, 0.2f);
                p.y += draw(-0.2f, 0.2f);
                go->transform()->SetPosition(p);
            }
            if (step % 25 == 10) movers[static_cast<std::size_t>(step) % movers.size()]->SetActive(false);
            if (step % 25 == 20) movers[static_cast<std::size_t>(step - 10) % movers.size()]->SetActive(true);
            Physics::Simulate();
            for (const std::string& line : Take()) {
                for (unsigned char ch : line) hash = (hash ^ ch) * 1099511628211ull;
                hash = (hash ^ '\n') * 1099511628211ull;
                ++count;
            }
        }
        return std::pair{hash, count};
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_GT(first.second, 1000u);
    EXPECT_EQ(first.first, 7937871210761463971ull) << "pinned hash of the contact sequence; count " << first.second;
}

}  // namespace
}  // namespace physics_test

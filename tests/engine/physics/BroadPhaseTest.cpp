// The trigger world's pair search against brute force: over many steps of moves, jumps,
// adds, removes and changes of layer, the grid must give exactly the pairs a test of every
// pair gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/physics/BroadPhase.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using namespace engine;

using Pair = std::pair<int, int>;

struct Box {
    int id = -1;  // broad-phase id
    b2AABB box{};
    std::uint32_t layerBit = 0, meets = 0, listens = 0;
};

bool Overlap(const b2AABB& a, const b2AABB& b) { return b2TestOverlap(a, b); }

// The pairs the grid finds, of entries tagged 1, 2, ... as their indices 0, 1, ..., the lower
// first, sorted.
std::vector<Pair> IndexPairs(const BroadPhase& grid) {
    std::vector<Pair> found;
    grid.ForEachPair([&found](void* a, void* b) {
        const int ta = static_cast<int>(reinterpret_cast<std::intptr_t>(a)) - 1;
        const int tb = static_cast<int>(reinterpret_cast<std::intptr_t>(b)) - 1;
        found.emplace_back(std::min(ta, tb), std::max(ta, tb));
    });
    std::sort(found.begin(), found.end());
    return found;
}

TEST(BroadPhaseTest, FindsEveryPairOnceAsATestOfEveryPairDoesThroughMovesAddsRemovesAndLayerChanges) {
    XorShiftRandom random(33u);
    auto draw = [&random](float lo, float hi) { return random.Range(lo, hi); };
    // four layers, a symmetric matrix as the world keeps: 1 never meets 2, 3 meets only itself
    const std::uint32_t meets[4] = {0x7u, 0x3u, 0x5u, 0x8u};
    BroadPhase grid;
    std::map<int, Box> boxes;  // by user tag
    int nextTag = 0;
    auto randomBox = [&]() {
        const float x = draw(-40.0f, 40.0f), y = draw(-20.0f, 20.0f);
        const int kind = random.Range(0, 20);
        // mostly bullets and characters; now and then a wide area (the short list), a box far
        // off, or one exactly on cell edges
        float w = kind < 10 ? draw(0.05f, 0.3f) : kind < 17 ? draw(0.5f, 2.5f) : kind < 19 ? draw(8.0f, 30.0f) : 1.0f;
        float h = kind < 10 ? w : kind < 17 ? draw(0.8f, 2.0f) : kind < 19 ? draw(4.0f, 12.0f) : 1.0f;
        if (kind == 19) return b2AABB{b2Vec2(std::round(x), std::round(y)), b2Vec2(std::round(x) + w, std::round(y) + h)};
        if (kind == 18 && random.Range(0, 4) == 0) return b2AABB{b2Vec2(x * 1.0e8f, y), b2Vec2(x * 1.0e8f + w, y + h)};
        return b2AABB{b2Vec2(x, y), b2Vec2(x + w, y + h)};
    };
    auto filter = [&](Box& b) {
        const int layer = random.Range(0, 5);  // 4: outside the matrix, meets nothing
        b.layerBit = layer < 4 ? 1u << layer : 0u;
        b.meets = layer < 4 ? meets[layer] : 0u;
        const int listens = random.Range(0, 4);
        b.listens = listens == 0 ? 0u : listens == 1 ? 1u << random.Range(0, 4) : ~0u;
        grid.SetFilter(b.id, b.layerBit, b.meets, b.listens);
    };
    auto add = [&]() {
        Box b;
        b.box = randomBox();
        const int tag = nextTag++;
        b.id = grid.Add(reinterpret_cast<void*>(static_cast<std::intptr_t>(tag + 1)), b.box);
        filter(b);
        boxes[tag] = b;
    };
    for (int i = 0; i < 300; ++i) add();

    std::vector<Pair> found, expected;
    std::size_t pairsSeen = 0;
    for (int step = 0; step < 400; ++step) {
        for (auto& [tag, b] : boxes) {
            const int move = random.Range(0, 10);
            if (move == 0) {
                b.box = randomBox();  // a jump
            } else if (move < 8) {
                const b2Vec2 d(draw(-0.4f, 0.4f), draw(-0.2f, 0.2f));
                b.box.lowerBound += d;
                b.box.upperBound += d;
            }
            grid.Move(b.id, b.box);
            // now and then another layer, or other layers listened to, where it stands
            if (random.Range(0, 40) == 0) filter(b);
        }
        for (int k = random.Range(0, 6); k > 0 && !boxes.empty(); --k) {
            auto it = boxes.begin();
            std::advance(it, random.Range(0, static_cast<int>(boxes.size())));
            grid.Remove(it->second.id);
            boxes.erase(it);
        }
        for (int k = random.Range(0, 6); k > 0; --k) add();

        found.clear();
        grid.ForEachPair([&found](void* a, void* b) {
            const int ta = static_cast<int>(reinterpret_cast<std::intptr_t>(a)) - 1;
            const int tb = static_cast<int>(reinterpret_cast<std::intptr_t>(b)) - 1;
            found.emplace_back(std::min(ta, tb), std::max(ta, tb));
        });
        expected.clear();
        for (auto i = boxes.begin(); i != boxes.end(); ++i) {
            for (auto j = std::next(i); j != boxes.end(); ++j) {
                const Box& a = i->second;
                const Box& b = j->second;
                const bool wanted = (a.meets & b.layerBit) && ((a.listens & b.layerBit) || (b.listens & a.layerBit));
                if (wanted && Overlap(a.box, b.box)) expected.emplace_back(i->first, j->first);
            }
        }
        std::sort(found.begin(), found.end());
        ASSERT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << "a pair seen twice at step " << step;
        ASSERT_EQ(found, expected) << "step " << step;
        pairsSeen += found.size();
    }
    EXPECT_GT(pairsSeen, 20000u) << "the crowd should overlap a lot";
}

// Listeners look for listeners only while some filed listener hears a layer with filed
// entries: whichever of the filed layers that is, the pairs are those a test of every pair
// gives, beside a shot (layer 3, listening to nothing) among them.
TEST(BroadPhaseTest, ListenersMeetListenersWheneverSomeFiledListenerHearsAFiledLayer) {
    struct Listener {
        int layer;
        std::uint32_t listens;
    };
    const std::vector<std::vector<Listener>> cases = {
        {{0, 1u}, {0, 1u}, {1, 8u}, {1, 8u}},           // the lower layer hears itself, the upper only shots
        {{0, 8u}, {0, 8u}, {1, 2u}, {1, 2u}},           // the upper layer hears itself
        {{0, 8u}, {2, 1u}, {2, 1u}, {1, 8u}},           // across: 2 hears 0
        {{0, 8u}, {1, 8u}, {2, 8u}},                    // only shots are heard
        {{0, 9u}, {2, 8u}, {1, 8u}, {0, 8u}, {1, 4u}},  // two layers heard among four
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        BroadPhase grid;
        std::vector<Box> entries;
        auto add = [&](int layer, std::uint32_t listens, float x) {
            Box b;
            b.box = b2AABB{b2Vec2(x, 0.0f), b2Vec2(x + 1.5f, 1.0f)};
            b.layerBit = 1u << layer;
            b.meets = 0xfu;
            b.listens = listens;
            b.id = grid.Add(reinterpret_cast<void*>(static_cast<std::intptr_t>(entries.size() + 1)), b.box, b.layerBit,
                            b.meets, b.listens);
            entries.push_back(b);
        };
        for (std::size_t i = 0; i < cases[c].size(); ++i) add(cases[c][i].layer, cases[c][i].listens, 0.5f * i);
        add(3, 0u, 1.0f);
        std::vector<Pair> expected;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (std::size_t j = i + 1; j < entries.size(); ++j) {
                const Box& a = entries[i];
                const Box& b = entries[j];
                if (((a.listens & b.layerBit) || (b.listens & a.layerBit)) && Overlap(a.box, b.box)) {
                    expected.emplace_back(int(i), int(j));
                }
            }
        }
        EXPECT_EQ(IndexPairs(grid), expected);
    }
}

// The pairs the grid finds, of listeners tagged 1, 2, ... with movers tagged -1, -2, ...: the
// listener's tag first, sorted.
std::vector<Pair> ListenerMoverPairs(const BroadPhase& grid) {
    std::vector<Pair> found;
    grid.ForEachPair([&found](void* a, void* b) {
        const int ta = static_cast<int>(reinterpret_cast<std::intptr_t>(a));
        const int tb = static_cast<int>(reinterpret_cast<std::intptr_t>(b));
        found.emplace_back(std::max(ta, tb), std::min(ta, tb));
    });
    std::sort(found.begin(), found.end());
    return found;
}

// Entries a few cells wide stepping cell by cell over a carpet of small listeners, one in
// every cell: a listener is filed once per bucket, and two of its cells may share one, so as
// it leaves one of them it must stay filed for the other. Movers that listen to nothing are
// never filed and look through the carpet themselves. Every step against a test of every pair.
class BroadPhaseMoverTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(BroadPhaseMoverTest, EntriesSteppingCellByCellKeepEveryPairOfTheCellsTheyStillCover) {
    const std::uint32_t moversListen = GetParam();
    XorShiftRandom random(7u);
    BroadPhase grid;
    constexpr int kSide = 24;
    std::vector<std::pair<int, b2AABB>> listeners, movers;
    for (int y = -kSide / 2; y < kSide / 2; ++y) {
        for (int x = -kSide / 2; x < kSide / 2; ++x) {
            const b2AABB box{b2Vec2(x + 0.4f, y + 0.4f), b2Vec2(x + 0.6f, y + 0.6f)};
            const int id = grid.Add(reinterpret_cast<void*>(static_cast<std::intptr_t>(listeners.size() + 1)), box);
            grid.SetFilter(id, 1u, 0x3u, 2u);
            listeners.emplace_back(id, box);
        }
    }
    for (int i = 0; i < 24; ++i) {
        const float w = static_cast<float>(random.Range(1, 9)) - 0.5f;
        const float h = std::min(static_cast<float>(random.Range(1, 9)), 63.0f / (w + 1.0f)) - 0.5f;
        const float x = static_cast<float>(random.Range(-kSide / 2, kSide / 2)) + 0.2f;
        const float y = static_cast<float>(random.Range(-kSide / 2, kSide / 2)) + 0.2f;
        const b2AABB box{b2Vec2(x, y), b2Vec2(x + w, y + h)};
        const int id = grid.Add(reinterpret_cast<void*>(static_cast<std::intptr_t>(-1 - i)), box);
        grid.SetFilter(id, 2u, 0x1u, moversListen);
        movers.emplace_back(id, box);
    }
    std::vector<Pair> found, expected;
    std::size_t pairsSeen = 0;
    for (int step = 0; step < 300; ++step) {
        for (auto& [id, box] : movers) {
            const b2Vec2 d(static_cast<float>(random.Range(-1, 2)), static_cast<float>(random.Range(-1, 2)));
            box.lowerBound += d;
            box.upperBound += d;
            // kept on the carpet
            if (box.lowerBound.x < -kSide / 2 || box.upperBound.x > kSide / 2 || box.lowerBound.y < -kSide / 2 ||
                box.upperBound.y > kSide / 2) {
                box.lowerBound -= d;
                box.upperBound -= d;
            }
            grid.Move(id, box);
        }
        found = ListenerMoverPairs(grid);
        expected.clear();
        for (std::size_t l = 0; l < listeners.size(); ++l) {
            for (std::size_t m = 0; m < movers.size(); ++m) {
                if (Overlap(listeners[l].second, movers[m].second)) {
                    expected.emplace_back(static_cast<int>(l + 1), -1 - static_cast<int>(m));
                }
            }
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(found, expected) << "step " << step;
        pairsSeen += found.size();
    }
    EXPECT_GT(pairsSeen, 30000u) << "the movers should cover many listeners";
}

// movers that listen to nothing (never filed), and movers that listen to the carpet (filed)
INSTANTIATE_TEST_SUITE_P(QuietOrListening, BroadPhaseMoverTest, ::testing::Values(0u, 1u));

// An entry that listens to nothing looks through the cell of its last search again while its
// box stays in that cell and the layers it looks through are the same. Shots zigzag a float
// step at a time over the cell edges around the origin (-0 and +0 among them), leading with
// either side on either axis, against listeners that touch those edges from either side, while
// the listeners come to hear them on one layer, then on the other, on both and on none; at
// every step the pairs are those a test of every pair gives.
TEST(BroadPhaseTest, AQuietEntryInTheCellOfItsLastSearchMeetsWhatATestOfEveryPairSays) {
    constexpr float kCell = 2.0f;  // the grid's cell, in world units
    const float edges[] = {-kCell, -0.0f, 0.0f, kCell};
    BroadPhase grid;
    std::vector<Box> listeners;
    // on the edges x = e and y = e from below and from above, one on layer 0 and one on layer 1
    for (float edge : edges) {
        for (float side : {-0.25f, 0.25f}) {
            const float lo = side < 0.0f ? edge + side : edge, hi = side < 0.0f ? edge : edge + side;
            for (const b2AABB& box : {b2AABB{b2Vec2(lo, -0.9f), b2Vec2(hi, 0.9f)}, b2AABB{b2Vec2(-0.9f, lo), b2Vec2(0.9f, hi)}}) {
                for (std::uint32_t layerBit : {1u, 2u}) {
                    Box b;
                    b.box = box;
                    b.layerBit = layerBit;
                    b.meets = 0x7u;
                    b.listens = 0x4u;
                    b.id = grid.Add(reinterpret_cast<void*>(static_cast<std::intptr_t>(listeners.size() + 1)), b.box,
                                    b.layerBit, b.meets, b.listens);
                    listeners.push_back(b);
                }
            }
        }
    }
    struct Shot {
        Box b;
        float edge;
        float length;  // of its box along its way
        int axis;      // 0: x, 1: y
        bool ahead;    // its upper side leads
    };
    std::vector<Shot> shots;
    for (float edge : edges) {
        for (float length : {0.1f, 0.6f}) {
            for (int axis : {0, 1}) {
                for (bool ahead : {true, false}) {
                    Shot s{{}, edge, length, axis, ahead};
                    s.b.layerBit = 0x4u;
                    s.b.meets = 0x3u;
                    s.b.id = grid.Add(reinterpret_cast<void*>(static_cast<std::intptr_t>(-1 - static_cast<int>(shots.size()))),
                                      s.b.box, s.b.layerBit, s.b.meets, 0u);
                    shots.push_back(s);
                }
            }
        }
    }
    std::vector<Pair> found, expected;
    std::size_t pairsSeen = 0;
    for (int step = 0; step < 160; ++step) {
        // ten steps of each: layer 0 hears the shots, layer 1 does, both, none
        const int phase = step / 10 % 4;
        for (Box& l : listeners) {
            const bool hears = phase == 2 || (phase == 0 && l.layerBit == 1u) || (phase == 1 && l.layerBit == 2u);
            const std::uint32_t listens = hears ? 0x4u : 0u;
            if (listens != l.listens) {
                l.listens = listens;
                grid.SetFilter(l.id, l.layerBit, l.meets, l.listens);
            }
        }
        // the leading side k float steps past the edge, k going -3 .. 3 and back
        const int k = std::abs((step + 3) % 12 - 6) - 3;
        for (Shot& s : shots) {
            float lead = s.edge;
            for (int n = 0; n < std::abs(k); ++n) lead = std::nextafter(lead, (k > 0) == s.ahead ? 1.0f : -1.0f);
            const float lo = s.ahead ? lead - s.length : lead, hi = s.ahead ? lead : lead + s.length;
            s.b.box = s.axis == 0 ? b2AABB{b2Vec2(lo, 0.3f), b2Vec2(hi, 0.5f)} : b2AABB{b2Vec2(0.3f, lo), b2Vec2(0.5f, hi)};
            grid.Move(s.b.id, s.b.box);
        }
        found = ListenerMoverPairs(grid);
        expected.clear();
        for (std::size_t l = 0; l < listeners.size(); ++l) {
            for (std::size_t m = 0; m < shots.size(); ++m) {
                const Box& a = listeners[l];
                const Box& b = shots[m].b;
                if ((a.listens & b.layerBit) && Overlap(a.box, b.box)) {
                    expected.emplace_back(static_cast<int>(l + 1), -1 - static_cast<int>(m));
                }
            }
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(found, expected) << "step " << step;
        pairsSeen += found.size();
    }
    EXPECT_GT(pairsSeen, 1000u) << "the shots should touch the listeners on the edges";
}

// Boxes on the grid's far edges, just past them and not finite, each filed as a listener and
// as an entry that listens to nothing, beside ordinary ones: the grid takes the cells of the
// ones inside and tests the others against every entry, so that the pairs are still those a
// test of every pair gives.
TEST(BroadPhaseTest, BoxesAtAndBeyondTheGridsEdgesOrNotFiniteMeetAsATestOfEveryPairSays) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float edge = 2.0e7f;  // the farthest cell's edge in world units
    const b2AABB boxes[] = {
        {b2Vec2(-0.5f, -0.5f), b2Vec2(0.5f, 0.5f)},
        {b2Vec2(-2.0f, -2.0f), b2Vec2(-0.0f, -0.0f)},  // on cell edges, a negative zero
        {b2Vec2(-0.0f, 0.0f), b2Vec2(2.0f, 1.0f)},
        {b2Vec2(edge - 1.0f, 0.0f), b2Vec2(edge + 1.0f, 1.0f)},       // the last cell
        {b2Vec2(edge - 0.5f, -0.5f), b2Vec2(edge + 3.0f, 0.5f)},      // past it
        {b2Vec2(-edge, -edge), b2Vec2(-edge + 1.0f, -edge + 1.0f)},   // the first cell
        {b2Vec2(-edge - 4.0f, -edge), b2Vec2(-edge + 0.5f, -edge + 0.5f)},
        {b2Vec2(0.0f, 0.0f), b2Vec2(inf, 1.0f)},
        {b2Vec2(-inf, -inf), b2Vec2(0.25f, 0.25f)},
        {b2Vec2(nan, 0.0f), b2Vec2(1.0f, 1.0f)},
        {b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, nan)},
    };
    BroadPhase grid;
    std::vector<Box> entries;
    for (std::uint32_t listens : {~0u, 0u}) {
        for (const b2AABB& box : boxes) {
            Box b;
            b.box = box;
            b.layerBit = 1u;
            b.meets = 1u;
            b.listens = listens;
            b.id = grid.Add(reinterpret_cast<void*>(static_cast<std::intptr_t>(entries.size() + 1)), box, 1u, 1u, listens);
            entries.push_back(b);
        }
    }
    std::vector<Pair> expected;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const bool heard = entries[i].listens != 0 || entries[j].listens != 0;
            if (heard && Overlap(entries[i].box, entries[j].box)) expected.emplace_back(int(i), int(j));
        }
    }
    EXPECT_EQ(IndexPairs(grid), expected);
}

// The same through the trigger world: a crowd of circles on layers that partly ignore one
// another, some with receivers that listen to one layer only and some with none, moving,
// jumping, leaving and coming back, destroyed and made anew. After every step each receiver
// is inside exactly the colliders a test of every pair says it should be, and it was told so
// by enters and exits alone.
class Tracker : public Behaviour, public TriggerListener {
public:
    std::uint32_t layers = ~0u;
    std::set<std::string> inside;
    std::string fault;

    std::uint32_t TriggerLayers() const override { return layers; }
    void OnTriggerEnter(Collider* other) override {
        if (!inside.insert(other->name()).second) fault = name() + " entered " + other->name() + " twice";
    }
    void OnTriggerStay(Collider* other) override {
        if (!inside.count(other->name())) fault = name() + " stays in " + other->name() + " never entered";
    }
    void OnTriggerExit(Collider* other) override {
        if (!inside.erase(other->name())) fault = name() + " left " + other->name() + " never entered";
    }
};

class TriggerCrowdTest : public PhysicsFixture {};

TEST_F(TriggerCrowdTest, ContactsAreExactlyTheOverlapsOfEveryPairStepByStep) {
    constexpr int kLayerA = 3, kLayerB = 4;
    Physics::IgnoreLayerCollision(kLayerA, kLayerB);
    XorShiftRandom random(39u);
    auto draw = [&random](float lo, float hi) { return random.Range(lo, hi); };
    struct Body {
        GameObject* go;
        float radius;
        Tracker* tracker;  // none for a body without a receiver
    };
    std::vector<Body> bodies;
    int made = 0;
    auto make = [&]() {
        GameObject* go = GameObject::Create("b" + std::to_string(made++));
        go->transform()->SetPosition({draw(-12.0f, 12.0f), draw(-6.0f, 6.0f), 0.0f});
        const int size = random.Range(0, 12);
        const float radius = size < 6 ? draw(0.05f, 0.2f) : size < 11 ? draw(0.3f, 1.2f) : draw(4.5f, 7.0f);
        go->AddComponent<CircleCollider>()->SetRadius(radius);
        const int layer = random.Range(0, 3);
        go->SetLayer(layer == 0 ? 0 : layer == 1 ? kLayerA : kLayerB);
        Tracker* tracker = nullptr;
        if (random.Range(0, 4) != 0) {
            tracker = go->AddComponent<Tracker>();
            if (random.Range(0, 3) == 0) tracker->layers = 1u << (random.Range(0, 2) == 0 ? kLayerA : 0);
        }
        bodies.push_back({go, radius, tracker});
    };
    for (int i = 0; i < 90; ++i) make();

    std::size_t contacts = 0;
    for (int step = 0; step < 300; ++step) {
        for (Body& b : bodies) {
            Vector3 p = b.go->transform()->position();
            if (random.Range(0, 40) == 0) {
                p = {draw(-12.0f, 12.0f), draw(-6.0f, 6.0f), 0.0f};
            } else {
                p.x += draw(-0.3f, 0.3f);
                p.y += draw(-0.15f, 0.15f);
            }
            b.go->transform()->SetPosition(p);
        }
        const int event = random.Range(0, 6);
        Body& some = bodies[static_cast<std::size_t>(random.Range(0, static_cast<int>(bodies.size())))];
        if (event == 0) {
            some.go->SetActive(!some.go->activeSelf());
        } else if (event == 1) {
            Object::DestroyImmediate(some.go);  // its partners are told at once
            some = bodies.back();
            bodies.pop_back();
            make();
        }
        Physics::Simulate();

        for (const Body& a : bodies) {
            if (!a.tracker) continue;
            ASSERT_EQ(a.tracker->fault, "") << "step " << step;
            std::set<std::string> expected;
            if (a.go->activeInHierarchy()) {
                const Vector3 pa = a.go->transform()->position();
                for (const Body& b : bodies) {
                    if (b.go == a.go || !b.go->activeInHierarchy()) continue;
                    if (!Physics::GetIgnoreLayerCollision(a.go->layer(), b.go->layer()) &&
                        (a.tracker->layers >> b.go->layer() & 1u)) {
                        const float apart = Vector3::Distance(pa, b.go->transform()->position()) - a.radius - b.radius;
                        // pieces a hair apart are taken as touching: leave such pairs undecided
                        if (std::fabs(apart) < 1e-4f) {
                            if (a.tracker->inside.count(b.go->name())) expected.insert(b.go->name());
                            continue;
                        }
                        if (apart < 0.0f) expected.insert(b.go->name());
                    }
                }
            }
            ASSERT_EQ(a.tracker->inside, expected) << a.go->name() << " at step " << step;
            contacts += expected.size();
        }
    }
    EXPECT_GT(contacts, 5000u) << "the crowd should overlap a lot";
}

}  // namespace
}  // namespace physics_test

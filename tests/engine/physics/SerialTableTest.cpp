// The trigger world's table of colliders by serial against a standard hashed map: after every
// entry, re-entry under a new serial and removal, each serial ever used, and some never used,
// must find what the map finds.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Random.h"
#include "engine/physics/SerialTable.h"

namespace physics_test {
namespace {

using namespace engine;

Collider* Tag(int n) { return reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(n + 1) * 16u); }

struct Flow {
    std::string name;
    std::uint32_t seed;
    int steps;
    int stride;    // the step between new serials: 1 as the world counts, larger to crowd the hash
    int keepOld;   // colliders that enter first and never leave
    int mostLive;  // the flow's colliders at most (beside the old ones)
};

class SerialTableTest : public ::testing::TestWithParam<Flow> {};

TEST_P(SerialTableTest, FindsWhatAHashedMapFindsThroughEntriesReentriesAndRemovals) {
    const Flow& flow = GetParam();
    XorShiftRandom random(flow.seed);
    SerialTable table;
    std::unordered_map<int, Collider*> expected;
    std::vector<int> used;  // every serial given, in order
    std::vector<int> live;  // the flow's serials in the table
    int next = 0;
    auto give = [&](Collider* collider) {
        const int serial = next;
        next += flow.stride;
        used.push_back(serial);
        table.Insert(serial, collider);
        expected.emplace(serial, collider);
        return serial;
    };
    for (int k = 0; k < flow.keepOld; ++k) give(Tag(k));
    auto check = [&](int step) {
        ASSERT_EQ(table.size(), expected.size()) << "step " << step;
        for (int serial : used) {
            const auto it = expected.find(serial);
            ASSERT_EQ(table.Find(serial), it == expected.end() ? nullptr : it->second) << "serial " << serial << ", step " << step;
        }
        ASSERT_EQ(table.Find(next), nullptr) << "step " << step;
        ASSERT_EQ(table.Find(next + 12345), nullptr) << "step " << step;
    };
    for (int step = 0; step < flow.steps; ++step) {
        const int roll = random.Range(0, 10);
        if (live.size() < static_cast<std::size_t>(flow.mostLive) && (roll < 5 || live.empty())) {
            live.push_back(give(Tag(next)));
        } else {
            const std::size_t at = static_cast<std::size_t>(random.Range(0, static_cast<int>(live.size())));
            const int serial = live[at];
            Collider* collider = expected.at(serial);
            table.Erase(serial);
            expected.erase(serial);
            if (roll < 8) {
                // a re-entry: the same collider under a new serial
                live[at] = give(collider);
            } else {
                live[at] = live.back();
                live.pop_back();
            }
        }
        // taking out a serial that is not there changes nothing
        table.Erase(next);
        check(step);
    }
    // emptied, then filled again
    for (int serial : live) {
        table.Erase(serial);
        expected.erase(serial);
    }
    check(flow.steps);
    for (int k = 0; k < flow.mostLive; ++k) give(Tag(k));
    check(flow.steps + 1);
}

INSTANTIATE_TEST_SUITE_P(Flows, SerialTableTest,
                         ::testing::Values(Flow{"AWindowOfRecentSerialsBesideOldOnes", 7u, 3000, 1, 40, 300},
                                           Flow{"ASmallTableGrowingFromEmpty", 8u, 400, 1, 0, 40},
                                           Flow{"SerialsSpacedByThePowerOfTwoOfTheSlots", 9u, 1500, 64, 5, 60},
                                           Flow{"SerialsSpacedByAnOddStride", 10u, 1500, 977, 5, 200}),
                         [](const ::testing::TestParamInfo<Flow>& info) { return info.param.name; });

}  // namespace
}  // namespace physics_test

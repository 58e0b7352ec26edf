#include "core/EventList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

void FreeA(int owner) { calls.push_back("A" + std::to_string(owner)); }
void FreeB(int owner) { calls.push_back("B" + std::to_string(owner)); }

struct Listener {
    std::string name;
    void Hear(int owner) { calls.push_back(name + std::to_string(owner)); }
    void Echo(int owner) { calls.push_back(name + "echo" + std::to_string(owner)); }
};

TEST(EventList, CallsEachDistinctCallbackOnceInAddingOrderWithTheOwner) {
    calls.clear();
    Listener left{"L"};
    Listener right{"R"};
    EventList<int> list(7);
    list.Add(&FreeB);
    list.Add(&left, &Listener::Hear);
    list.Add(&FreeA);
    list.Add(&FreeB);                    // same function: ignored
    list.Add(&left, &Listener::Hear);    // same function on the same target: ignored
    list.Add(&right, &Listener::Hear);   // another target: kept
    list.Add(&left, &Listener::Echo);    // another function: kept
    list.Add(static_cast<void (*)(int)>(nullptr));
    list.Add(static_cast<Listener*>(nullptr), &Listener::Hear);

    list.Excute();
    EXPECT_EQ(calls, (std::vector<std::string>{"B7", "L7", "A7", "R7", "Lecho7"}));

    list.Clear();
    calls.clear();
    list.Excute();
    EXPECT_TRUE(calls.empty());
}

void Throws(int) { throw std::runtime_error("listener failed"); }

// A throwing callback must not leave the list marked as running: the next change would
// assert (the sanitizer build keeps assertions on).
TEST(EventList, AThrowingCallbackLeavesTheListChangeable) {
    calls.clear();
    EventList<int> list(3);
    list.Add(&Throws);
    EXPECT_THROW(list.Excute(), std::runtime_error);
    list.Clear();
    list.Add(&FreeA);
    list.Excute();
    EXPECT_EQ(calls, (std::vector<std::string>{"A3"}));
}

}  // namespace

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Routine.h"
#include "support/RuntimeFixture.h"

// Counts the allocations made while counting is on; every other test allocates as usual.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// The no-throw form too (a stable sort's buffer): every scalar form that ends in the
// delete below must come from malloc, or the sanitizers see mismatched pairs.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace engine_test {
namespace {

using namespace engine;

class Busy : public Behaviour {
protected:
    void FixedUpdate() override { ++steps; }
    void Update() override { ++steps; }
    void LateUpdate() override { ++steps; }
    int steps = 0;
};

Routine EveryWait(int* polls) {
    while (true) {
        co_await NextFrame{};
        co_await WaitForSeconds{0.05f};
        co_await WaitForSecondsRealtime{0.03f};
        co_await WaitForEndOfFrame{};
        co_await WaitForFixedUpdate{};
        co_await WaitUntil{[polls] { return ++*polls % 3 == 0; }};
    }
}

class FrameAllocation : public testing_support::RuntimeFixture {
protected:
    // Allocations made by count frames of work(), after the same work warmed the lists up.
    template <class Work>
    static long AllocationsOver(int count, Work work) {
        for (int i = 0; i < count; ++i) work();
        allocations = 0;
        counting = true;
        for (int i = 0; i < count; ++i) work();
        counting = false;
        return allocations;
    }
};

TEST_F(FrameAllocation, FramesAllocateNothingOnceTheirListsHaveGrown) {
    int polls = 0;
    for (int i = 0; i < 50; ++i) {
        auto* busy = GameObject::Create("Busy")->AddComponent<Busy>();
        busy->StartCoroutine(EveryWait(&polls));
    }
    EXPECT_EQ(AllocationsOver(120, [] { Frames(1); }), 0);

    // destroying objects made beforehand, with and without a subtree, one per frame
    std::vector<GameObject*> victims;
    for (int i = 0; i < 240; ++i) {
        GameObject* victim = GameObject::Create("Victim");
        victim->AddComponent<Busy>();
        if (i % 2) GameObject::Create("Child")->transform()->SetParent(victim->transform());
        victims.push_back(victim);
    }
    std::size_t next = 0;
    EXPECT_EQ(AllocationsOver(120,
                              [&] {
                                  Destroy(victims[next++]);
                                  Frames(1);
                              }),
              0);
}

}  // namespace
}  // namespace engine_test

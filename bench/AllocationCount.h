#pragma once
// Heap allocations counted while `counting` is set, by the benchmarks' global operator new
// (AllocationCount.cpp): what a steady frame allocates is part of its cost.

#include <atomic>

namespace bench {

extern std::atomic<bool> counting;
extern std::atomic<long> allocations;

}  // namespace bench

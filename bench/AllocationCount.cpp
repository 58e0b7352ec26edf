/*
 * Replaces the program's global operator new and delete with malloc and free, adding one to a
 * shared atomic counter per allocation while a flag is set.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace bench {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace bench

void* operator new(std::size_t size) {
    if (bench::counting.load(std::memory_order_relaxed)) bench::allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would read as failure here, so a zero size asks for one
    // byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

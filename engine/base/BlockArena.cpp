/*
 * Serves small blocks from per-thread free lists and runs, so the shared lock is taken only when a
 * thread needs a new run. Allocate tries a freed block first, then carves the current run, then
 * takes another. Free puts the block on the calling thread's list.
 */
#include "engine/base/BlockArena.h"

#include <array>
#include <atomic>
#include <cassert>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

namespace {

constexpr std::size_t kClasses = 64;  // blocks up to 4 KiB
constexpr std::size_t kRunBytes = 64 * 1024;
constexpr std::size_t kRegionBytes = 2 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

// Runs for every arena and thread, cut from large-page regions. Regions are never freed: blocks
// may be freed during exit, after any owner of them would be gone.
class Runs {
public:
    std::byte* Take() {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A region holds exactly 32 runs, so nothing is left over when a new one is needed.
        if (left_ < kRunBytes) {
            void* region = std::aligned_alloc(kRegionBytes, kRegionBytes);
            if (!region) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            madvise(region, kRegionBytes, MADV_HUGEPAGE);  // a hint: without it the pages are small
#endif
            next_ = static_cast<std::byte*>(region);
            left_ = kRegionBytes;
        }
        std::byte* run = next_;
        next_ += kRunBytes;
        left_ -= kRunBytes;
        return run;
    }

private:
    std::mutex mutex_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

Runs& AllRuns() {
    static Runs* runs = new Runs();  // never destroyed, like the regions
    return *runs;
}

struct ThreadBlocks {
    std::array<FreeBlock*, kClasses> free{};
    std::array<std::byte*, kClasses> carve{};
    std::array<std::size_t, kClasses> left{};
};

thread_local std::array<ThreadBlocks, BlockArena::kMaxArenas> blocks;

// Sizes 1 to 64 give class 0, 65 gives 1 and 4096 gives 63. Size 0 wraps round to a huge value,
// which callers send to the heap.
std::size_t ClassOf(std::size_t size) { return (size + BlockArena::kLine - 1) / BlockArena::kLine - 1; }

}  // namespace

BlockArena::BlockArena() {
    static std::atomic<int> made{0};
    // The id indexes each thread's blocks array, so it must stay below kMaxArenas.
    id_ = made.fetch_add(1);
    assert(id_ < kMaxArenas);
}

void* BlockArena::Allocate(std::size_t size) {
    const std::size_t at = ClassOf(size);
    if (!kPooled || size == 0 || at >= kClasses) return ::operator new(size, std::align_val_t{kLine});
    ThreadBlocks& mine = blocks[static_cast<std::size_t>(id_)];
    if (FreeBlock* block = mine.free[at]) {
        mine.free[at] = block->next;
        return block;
    }
    const std::size_t bytes = (at + 1) * kLine;
    // A tail too short for one block is abandoned: 192-byte blocks fit 341 times in a run and
    // leave 64 bytes.
    if (mine.left[at] < bytes) {
        mine.carve[at] = AllRuns().Take();
        mine.left[at] = kRunBytes;
    }
    void* block = mine.carve[at];
    mine.carve[at] += bytes;
    mine.left[at] -= bytes;
    return block;
}

void BlockArena::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t at = ClassOf(size);
    // This test must match the one in Allocate, or a block would go back to the wrong place; that
    // is why the size must be the one first asked for.
    if (!kPooled || size == 0 || at >= kClasses) {
        ::operator delete(block, std::align_val_t{kLine});
        return;
    }
    ThreadBlocks& mine = blocks[static_cast<std::size_t>(id_)];
    // The link is stored in the freed block itself, overwriting its first bytes, so the list needs
    // no memory of its own. The last block freed is the first reused.
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = mine.free[at];
    mine.free[at] = freed;
}

}  // namespace engine

#include "engine/runtime/RoutineFrameArena.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB; larger ones go to the heap
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Chunks start on a cache line, so every block does: a frame of up to 64 bytes is one line
// to resume, not two when it straddles.
struct alignas(kClassBytes) Line {
    std::byte bytes[kClassBytes];
};

// Chunks outlive every thread's free list: a block freed on another thread than the one that
// carved it stays valid memory.
struct Chunks {
    std::mutex mutex;
    std::vector<std::unique_ptr<Line[]>> owned;

    std::byte* Take() {
        auto chunk = std::make_unique<Line[]>(kChunkBytes / kClassBytes);
        std::byte* bytes = chunk.get()->bytes;
        const std::lock_guard<std::mutex> lock(mutex);
        owned.push_back(std::move(chunk));
        return bytes;
    }
};

Chunks& AllChunks() {
    static Chunks* chunks = new Chunks();  // never destroyed: frames may be freed during exit
    return *chunks;
}

struct ThreadBlocks {
    std::array<FreeBlock*, kClasses> free{};
    std::array<std::byte*, kClasses> carve{};
    std::array<std::size_t, kClasses> left{};
};

thread_local ThreadBlocks blocks;

// Under the address sanitizer every frame comes from the heap, so that a frame used after its
// routine ended is still caught there.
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

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

}  // namespace

void* RoutineFrameArena::Allocate(std::size_t size) {
    const std::size_t at = ClassOf(size);
    if (!kPooled || size == 0 || at >= kClasses) return ::operator new(size);
    if (FreeBlock* block = blocks.free[at]) {
        blocks.free[at] = block->next;
        return block;
    }
    const std::size_t bytes = (at + 1) * kClassBytes;
    if (blocks.left[at] < bytes) {
        blocks.carve[at] = AllChunks().Take();
        blocks.left[at] = kChunkBytes;
    }
    void* block = blocks.carve[at];
    blocks.carve[at] += bytes;
    blocks.left[at] -= bytes;
    return block;
}

void RoutineFrameArena::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t at = ClassOf(size);
    if (!kPooled || size == 0 || at >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = blocks.free[at];
    blocks.free[at] = freed;
}

}  // namespace engine

#pragma once
// BlockArena: blocks of a few size classes (whole cache lines, up to 4 KiB) carved in the order
// they are asked for from large runs of memory, so that things made one after another sit side
// by side and a walk over them in that order reads memory forward. Every block starts a cache
// line. The runs come from regions the system is asked to back with large pages: a walk over
// many blocks then needs one address translation per 2 MiB instead of one per 4 KiB.
//
// Callers may rely on: a freed block is reused by the next request of its class; memory is
// never given back while the program runs (a block freed on another thread than the one that
// made it stays valid memory and is reused by the freeing thread); larger requests, and every
// request under the address sanitizer (so that a use after free is still caught), go to the
// ordinary heap. Each arena is its own: blocks of two arenas never share a run.

#include <cstddef>

namespace engine {

class BlockArena {
public:
    static constexpr std::size_t kLine = 64;

    // At most kMaxArenas arenas are made, each once (a static of its user's).
    BlockArena();
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    // a block of at least size bytes, aligned to kLine
    void* Allocate(std::size_t size);
    // size as given to Allocate
    void Free(void* block, std::size_t size) noexcept;

    static constexpr int kMaxArenas = 4;

private:
    int id_;
};

}  // namespace engine

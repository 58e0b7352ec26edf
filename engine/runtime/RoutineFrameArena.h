#pragma once
// Where routine frames live: blocks of a few size classes carved from large chunks, so the
// frames of routines started one after another sit side by side and a phase resuming them in
// start order reads memory forward. Freed blocks are reused by the next frame of their class.
// Each thread keeps its own free blocks; chunks are never given back while the program runs.

#include <cstddef>

namespace engine {

class RoutineFrameArena {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
};

}  // namespace engine

#pragma once
// Where routine frames live: an arena of their own (engine/base/BlockArena.h), so the frames
// of routines started one after another sit side by side and a phase resuming them in start
// order reads memory forward. Freed blocks are reused by the next frame of their class.

#include <cstddef>

namespace engine {

class RoutineFrameArena {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
};

}  // namespace engine

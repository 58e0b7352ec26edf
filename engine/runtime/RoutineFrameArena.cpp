#include "engine/runtime/RoutineFrameArena.h"

#include "engine/base/BlockArena.h"

namespace engine {

namespace {

BlockArena& Frames() {
    static BlockArena* frames = new BlockArena();  // never destroyed: frames may be freed during exit
    return *frames;
}

}  // namespace

void* RoutineFrameArena::Allocate(std::size_t size) { return Frames().Allocate(size); }

void RoutineFrameArena::Free(void* block, std::size_t size) noexcept { Frames().Free(block, size); }

}  // namespace engine

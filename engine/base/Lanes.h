#pragma once
// Lanes: four floats (or ints) worked on side by side in one vector register, each lane as a
// scalar alone: the same operations in the same order give each lane the bits the scalar
// code gives it. A comparison gives an Int4 of -1 (true) or 0 per lane.

namespace engine {

using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));

}  // namespace engine

#pragma once
// The project's drawing layers, lowest first, as the game's sorting-layer registry looks
// them up by name. Defined once at start-up (main) and by tests that sort by layer.

#include <string>
#include <vector>

namespace ProjectLayers {

const std::vector<std::string>& SortingLayerNames();
// Defines them in the engine; idempotent.
void Define();

}  // namespace ProjectLayers

#pragma once
// The project's drawing layers, lowest first, as the game's sorting-layer registry looks
// them up by name, and the object layers the game names beyond the engine's own ("UI" and
// the rest): "MainChar" (the player character's body, which warning lines stop at) and
// "CharUI" (character copies shown in the interface) and "Projectile" (shots, which never
// meet one another: every other pair of object layers meets in the trigger world). Defined
// once at start-up (main) and by tests that need them.

#include <string>
#include <vector>

namespace ProjectLayers {

const std::vector<std::string>& SortingLayerNames();
inline constexpr int kMainCharLayer = 8;
inline constexpr int kCharUILayer = 9;
inline constexpr int kProjectileLayer = 10;
// Defines them in the engine; idempotent.
void Define();

}  // namespace ProjectLayers

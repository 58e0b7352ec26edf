#pragma once
// The project's drawing layers, lowest first, as the game's sorting-layer registry looks
// them up by name, and the object layers the game names beyond the engine's own ("UI" and
// the rest): "MainChar" (the player character's body and its pick-up trigger, which warning
// lines stop at and the pick-ups and the player's map areas listen to) and
// "CharUI" (character copies shown in the interface) and the two shot layers, "Projectile"
// (the monsters' side) and "MainProjectile" (the player's side). Shots never meet one
// another; every other pair of object layers meets in the trigger world. A character's bullet
// receiver listens to the other side's shot layer only, so a crowd's own shots flying through
// it are no pairs at all. Defined once at start-up (main) and by tests that need them.

#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

namespace ProjectLayers {

const std::vector<std::string>& SortingLayerNames();
inline constexpr int kMainCharLayer = 8;
inline constexpr int kCharUILayer = 9;
inline constexpr int kProjectileLayer = 10;
inline constexpr int kMainProjectileLayer = 11;
inline constexpr std::uint32_t kShotLayers = (1u << kProjectileLayer) | (1u << kMainProjectileLayer);

// The two sides are the team ids 1 (the player's) and 0 (the monsters').
// the layer of a shot fired by the side
constexpr int ShotLayer(int teamID) {
    assert(teamID == 0 || teamID == 1);
    return teamID == 1 ? kMainProjectileLayer : kProjectileLayer;
}
// the shot layers whose shots can hurt the side: the other side's
constexpr std::uint32_t EnemyShotLayers(int teamID) { return kShotLayers & ~(1u << ShotLayer(teamID)); }
inline bool IsShotLayer(int layer) { return layer == kProjectileLayer || layer == kMainProjectileLayer; }
// Defines them in the engine; idempotent.
void Define();

}  // namespace ProjectLayers

// The benchmarks start the game in this process and in children of it; all of them keep the
// game's data (profile, preferences, the service stand-ins' stores) in a temporary folder of
// this run, never in the player's own, and can run while the game is open.

#include "support/OwnDataFolder.h"

namespace {

const testing_support::OwnDataFolder benchData;

}  // namespace

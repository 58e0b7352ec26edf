#pragma once
// The dialogs that go with the player character: its reload gauge and special item's timer,
// made with each life of the character and given back with it, and the level-up badges over
// it (scale 1) and over its dragon (scale 0.5) at each level-up of the run while it lives.

namespace MainCharDialogs {

// fills the player character's dialog hooks
void Install();

}  // namespace MainCharDialogs

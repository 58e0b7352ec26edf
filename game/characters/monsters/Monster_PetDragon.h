#pragma once
// Monster_PetDragon: the player's dragon. It follows the player and shoots what the player
// aims at, or along the player's aim while the fire button is held. A target that only
// stands about (a monster of the Idle behaviour, such as a sheep) is not shared: the dragon
// keeps its previous target and holds fire at it unless the button is held.

#include "characters/PetChar.h"

class Monster_PetDragon : public PetChar {
public:
    // With an aim bone the aim turns to the target; without, the dragon faces it.
    void SetTarget(BaseObject* target) override;
    // towards its target, or the owner's attack direction without one
    void UpdateAtkDir() override;
    void UpdateState() override;
};

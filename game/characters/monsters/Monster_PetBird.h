#pragma once
// Monster_PetBird: the pet bird. It only follows its owner; it never turns to look.

#include "characters/PetChar.h"

class Monster_PetBird : public PetChar {
public:
    void Look(const engine::Vector3& dir) override { (void)dir; }
    void UpdateState() override { FollowOwner(); }
};

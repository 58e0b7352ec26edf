#pragma once
// Monster_Battle_B_RedDragon: Red Dragon Ignir: it never walks. It opens with a fire rain, below 75 %
// and 25 % it sweeps the field with flame, below 50 % it roars down a meteor storm, and between
// them it breathes, bites and tracks the player with fire.

#include "characters/EnemyChar.h"

class Monster_Battle_B_RedDragon : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Rand_1 = 0;
    int StartAction_Count = 0;
    int BaseFire_Count = 0;
    int SPFire_1_Count = 0;
    int SPFire_2_Count = 0;
};

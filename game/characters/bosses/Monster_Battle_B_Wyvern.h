#pragma once
// Monster_Battle_B_Wyvern: the Storm Wyvern: a dive on arrival, stings, talon sweeps and feather
// storms, and below 50 % and 15 % it climbs and calls down lightning.

#include "characters/EnemyChar.h"

class Monster_Battle_B_Wyvern : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    int StartAction_Count = 0;
    int Fire4_Count = 0;
};

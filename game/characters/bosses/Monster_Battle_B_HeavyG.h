#pragma once
// Monster_Battle_B_HeavyG: Heavy Gunner Grom: volleys, and below 35 % its chain gun, reloading
// first the first time and after it from then on.

#include "characters/EnemyChar.h"

class Monster_Battle_B_HeavyG : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Action_Count = 0;
};

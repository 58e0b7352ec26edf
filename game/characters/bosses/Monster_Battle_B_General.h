#pragma once
// Monster_Battle_B_General: General Krug: volleys, and below 30 % once a reload and an aimed
// volley of its heavy gun.

#include "characters/EnemyChar.h"

class Monster_Battle_B_General : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Fire_1_Count = 0;
};

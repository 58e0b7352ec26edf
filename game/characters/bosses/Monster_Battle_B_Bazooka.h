#pragma once
// Monster_Battle_B_Bazooka: the boom baron: rocket salvos after the sniper's warning line, a cluster
// barrage, and below 30 % once a heavy shot and a carpet of rockets.

#include "characters/EnemyChar.h"

class Monster_Battle_B_Bazooka : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    int BaseFire_Count = 0;
    int SPFire_Count = 0;
};

#pragma once
// Monster_Battle_B_Cactus: King Saguaro: spine shots, and after two of them a spine storm or a
// spread of needles.

#include "characters/EnemyChar.h"

class Monster_Battle_B_Cactus : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    int BaseFire_Count = 0;
    int Rand_1 = 0;
};

#pragma once
// Monster_Battle_N_Cactus: a cactus: a needle shot, and a needle burst (30 %) at most every fourth
// call.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_Cactus : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Action_Count = 0;
};

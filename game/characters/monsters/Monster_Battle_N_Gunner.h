#pragma once
// Monster_Battle_N_Gunner: a gunner: the ranged pattern with a reload, and a grenade or flare
// special (20 %) at most every fourth near call.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_Gunner : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Action_Count = 0;
};

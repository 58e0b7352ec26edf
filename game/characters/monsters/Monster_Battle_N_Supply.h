#pragma once
// Monster_Battle_N_Supply: a supply soldier: the ranged pattern with a reload, and a supply-drop
// call (20 %) at most every fifth call.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_Supply : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Action_Count = 0;
};

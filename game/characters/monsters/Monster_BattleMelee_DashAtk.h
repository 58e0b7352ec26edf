#pragma once
// Monster_BattleMelee_DashAtk: the melee pattern with a dash attack (10 %) and a charge special on
// a cool-down of seven calls in the middle band.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_BattleMelee_DashAtk : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Action_Count = 0;
};

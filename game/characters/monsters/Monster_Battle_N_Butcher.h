#pragma once
// Monster_Battle_N_Butcher: a butcher: cleaver blows up close, a dash, a ground-smash special on a
// cool-down of five calls and a thrown cleaver while closing in.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_Butcher : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Action_Count = 0;
};

#pragma once
// Monster_Battle_N_Goblin: a goblin: volleys, and a thrown bomb whose chance grows with every
// volley since the last.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_Goblin : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int MainFire_Count = 1;
};

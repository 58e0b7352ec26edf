#pragma once
// Monster_Battle_N_Destroyer: a destroyer robot: cannon shots with a reload, and a thrown mine (20
// %) after at least two shots.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_Destroyer : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int BaseFire_Count = 0;
};

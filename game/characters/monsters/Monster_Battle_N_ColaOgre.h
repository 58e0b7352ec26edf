#pragma once
// Monster_Battle_N_ColaOgre: a cola ogre: fists up close, a dash, a thrown barrel and a ground
// slam on a cool-down of five calls.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_ColaOgre : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Action_Count = 0;
};

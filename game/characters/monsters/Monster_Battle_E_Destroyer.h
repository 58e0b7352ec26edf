#pragma once
// Monster_Battle_E_Destroyer: the elite destroyer: double cannon shots with a reload, and a thrown
// mine (50 %) after them.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_E_Destroyer : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;

    int BaseFire_Count = 0;
};

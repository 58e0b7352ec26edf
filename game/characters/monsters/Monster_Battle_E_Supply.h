#pragma once
// Monster_Battle_E_Supply: the elite supply soldier: the supply soldier's fight, and after three
// of them a heavy crate drop.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_E_Supply : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Action_Count = 0;
    int MainFire_Count = 2;
};

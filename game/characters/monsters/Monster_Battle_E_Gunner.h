#pragma once
// Monster_Battle_E_Gunner: the elite gunner: two volleys with reloads, then a thrown grenade.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_E_Gunner : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int MainFire_Count = 1;
};

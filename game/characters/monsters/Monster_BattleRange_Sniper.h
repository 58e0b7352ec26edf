#pragma once
// Monster_BattleRange_Sniper: the sniper: a warning line, then an aimed volley and a reload; a
// heavy shot special (20 %) at most every fourth call.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_BattleRange_Sniper : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    int Action_Count = 0;
};

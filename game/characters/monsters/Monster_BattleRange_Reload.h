#pragma once
// Monster_BattleRange_Reload: the ranged pattern with a reload after each volley.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_BattleRange_Reload : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
};

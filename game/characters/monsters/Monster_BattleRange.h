#pragma once
// Monster_BattleRange: the ranged pattern: it keeps 6 to 9 units off, stands out its volley, then
// steps aside.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_BattleRange : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
};

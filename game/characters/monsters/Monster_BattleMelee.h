#pragma once
// Monster_BattleMelee: the melee pattern: attacks within 1, walks straight up to 1.75, closes in
// up to 4 (with a 10 % stun-and-charge special) and approaches from further away. No guard: a
// walking melee monster attacks as soon as it is close.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_BattleMelee : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
};

#pragma once
// Monster_BattleMelee_U: the melee pattern without its special; the close attack is a tracked shot
// of the main pattern.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_BattleMelee_U : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
};

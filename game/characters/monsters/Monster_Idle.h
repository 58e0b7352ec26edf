#pragma once
// Monster_Idle: a monster that wanders until it has a target and then only stands.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Idle : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
};

#pragma once
// Monster_Dummy: a training dummy: it never moves and fires a volley every second.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Dummy : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
};

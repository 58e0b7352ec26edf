#pragma once
// Monster_Battle_N_RemoteBomb: a walking bomb: it runs at the player and blows itself up within
// reach.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_RemoteBomb : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M10018A"; }
    void ResetBehaviour() override;

    int Action_Count = 0;
};

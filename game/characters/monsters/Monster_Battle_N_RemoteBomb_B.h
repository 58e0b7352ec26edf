#pragma once
// Monster_Battle_N_RemoteBomb_B: a bomb carrier: it runs at the player and strikes; it blows up
// when it dies.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_RemoteBomb_B : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M13002A"; }
    void ResetBehaviour() override;

    int Action_Count = 0;
};

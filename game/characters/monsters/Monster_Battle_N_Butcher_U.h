#pragma once
// Monster_Battle_N_Butcher_U: the undead butcher: as the butcher without its smash, throwing its
// own cleaver; it bursts when it dies.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_Butcher_U : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M11002B"; }
    void ResetBehaviour() override;

    int Action_Count = 0;
};

#pragma once
// Monster_Battle_N_BoarBomb: a bomb-strapped boar: as the boar, its charge fires nothing and it
// blows up when it dies.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_BoarBomb : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M10018A"; }
    void ResetBehaviour() override;

    int Action_Count = 0;
};

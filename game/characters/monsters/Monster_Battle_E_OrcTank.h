#pragma once
// Monster_Battle_E_OrcTank: the orc tank: two cannon shots, three stomps and a charge, every time;
// it explodes when it dies.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_E_OrcTank : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M30061B"; }

    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
};

#pragma once
// Monster_Battle_N_Gunner_U: the undead gunner: the ranged pattern with a reload; it bursts when
// it dies.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_Gunner_U : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M11003A"; }
};

#pragma once
// Monster_BattleRange_Reload_U: the ranged pattern with a reload after each volley; it leaves a
// blast when it dies.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_BattleRange_Reload_U : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M11001A"; }
};

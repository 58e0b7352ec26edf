#pragma once
// Monster_BattleRange_Sniper_U: the sniper without its heavy shot; it leaves a blast when it dies.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_BattleRange_Sniper_U : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M11004A"; }
    void ResetBehaviour() override;

    int Action_Count = 0;
};

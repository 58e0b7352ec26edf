#pragma once
// Monster_Battle_N_Bazooka_U: the undead bazooka: as the bazooka goblin without the heavy shot; it
// bursts when it dies.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_Bazooka_U : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M11006A"; }
    void ResetBehaviour() override;

    int Action_Count = 0;
};

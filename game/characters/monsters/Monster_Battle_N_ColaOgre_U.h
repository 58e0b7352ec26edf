#pragma once
// Monster_Battle_N_ColaOgre_U: the undead ogre: as the cola ogre without its slam, throwing its
// own barrel; it bursts when it dies.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_N_ColaOgre_U : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M11005D"; }
    void ResetBehaviour() override;

    int Action_Count = 0;
};

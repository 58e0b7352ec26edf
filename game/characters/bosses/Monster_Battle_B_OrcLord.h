#pragma once
// Monster_Battle_B_OrcLord: Orc Lord Gorrak: stomps and a ground wave, axe throws and a charge in turn,
// below 50 % waves of fire; it blows up when it dies.

#include "characters/EnemyChar.h"

class Monster_Battle_B_OrcLord : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    std::string DieWeaponID() const override { return "M20003E"; }
    int MainFire_Count = 0;
    int Fire4_Count = 0;
};

#pragma once
// Monster_Battle_B_Supply: Quartermaster Brak: double volleys, and after every three of them a
// bomb drop: three bombs, then one, in turn.

#include "characters/EnemyChar.h"

class Monster_Battle_B_Supply : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // with it set the boss stands and does nothing (set on the template)
    bool TestMode = false;
    int MainFire_Count = 2;
    int RemoteBombFire_Count = 0;
};

#pragma once
// Monster_Battle_B_Necro: Necromancer Vael: raises the dead on its first move and again below 50 %,
// its curse barrage below 75 % and 25 %, bolts and bolt storms that grow darker below 50 %.

#include "characters/EnemyChar.h"

class Monster_Battle_B_Necro : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    int Fire_3_Count = 0;
    int Fire_1_Count = 0;
    int Summon_Count = 0;
};

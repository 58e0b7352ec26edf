#pragma once
// Monster_Battle_B_LichKing: the Lich King: it raises the dead on its first move and again below
// 50 %, lays a skull barrage below 75 % and 25 %, and between them alternates a triple shot with
// bolt storms.

#include "characters/EnemyChar.h"

class Monster_Battle_B_LichKing : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    int SpFire_Count = 0;
    int MainFire_Count = 0;
    int Summon_Count = 0;
    int Fire_1_Count = 0;
    int Fire_3_Count = 0;
};

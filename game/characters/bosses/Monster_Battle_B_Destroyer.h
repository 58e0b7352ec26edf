#pragma once
// Monster_Battle_B_Destroyer: Destroyer Prime: cannon sequences ending in a shell, and a thrown mine
// after every second sequence.

#include "characters/EnemyChar.h"

class Monster_Battle_B_Destroyer : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    int BaseFire_Count = 1;
};

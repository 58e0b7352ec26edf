#pragma once
// Monster_Battle_B_ColaOgre: Big Fizz: close-in fists, and from its second blow on a belly slam or a
// thrown barrel. No guard: it walks up to hit.

#include "characters/EnemyChar.h"

class Monster_Battle_B_ColaOgre : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    int MainFire_Count = 0;
};

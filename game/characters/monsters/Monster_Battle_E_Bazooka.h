#pragma once
// Monster_Battle_E_Bazooka: the elite bazooka: an aimed rocket after its warning line, and a
// rocket barrage (50 %) after it.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_E_Bazooka : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;

    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;

    int BaseFire_Count = 0;
};

#pragma once
// Monster_Battle_B_Ice: Frost Witch Ysolde: sliding charges off the line, ice sprays and
// crystal bursts, and below 33 % once ten slides in a row wherever the player stands.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"
#include "engine/base/AnimationCurve.h"

class Monster_Battle_B_Ice : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    // the speed of its curve-driven charge (set on the template)
    engine::AnimationCurve MoveCurve_1 = MonsterTactics::ChargeCurve();
    int Rand_1 = 0;
    int BaseFire_Count = 0;
    int SPFire_Count = 0;
};

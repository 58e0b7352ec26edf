#pragma once
// Monster_Battle_B_Mushroom: the Mushroom King: spore puffs close by, a rolling charge, and after three
// puffs a spore storm. No guard and its own bands.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"
#include "engine/base/AnimationCurve.h"

class Monster_Battle_B_Mushroom : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    // the speed of its curve-driven charge (set on the template)
    engine::AnimationCurve MoveCurve_1 = MonsterTactics::ChargeCurve();
    int BaseFire_Count = 0;
};

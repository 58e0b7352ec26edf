#pragma once
// Monster_Battle_B_HeavyG_1: Grom Unchained: volleys and rolling charges, grenades after every
// second volley, and below 35 % its chain gun.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"
#include "engine/base/AnimationCurve.h"

class Monster_Battle_B_HeavyG_1 : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    // the speed of its curve-driven charge (set on the template)
    engine::AnimationCurve MoveCurve_1 = MonsterTactics::ChargeCurve();
    int Action_Count = 0;
    int MainFire_Count = 0;
};

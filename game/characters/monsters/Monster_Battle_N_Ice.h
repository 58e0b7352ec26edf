#pragma once
// Monster_Battle_N_Ice: an ice golem: a sliding charge along its curve, turned off the line or
// straight at the player, and an ice spray.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"
#include "engine/base/AnimationCurve.h"

class Monster_Battle_N_Ice : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    // the speed of its curve-driven charge (set on the template)
    engine::AnimationCurve MoveCurve_1 = MonsterTactics::ChargeCurve();

    int Rand_1 = 0;
private:
    void CurveShot(const MonsterTactics& t, const engine::Vector3& dir);
};

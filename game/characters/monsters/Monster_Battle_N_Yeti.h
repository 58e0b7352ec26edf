#pragma once
// Monster_Battle_N_Yeti: a yeti: claws up close, a dash, and a rolling ice charge along its curve.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"
#include "engine/base/AnimationCurve.h"

class Monster_Battle_N_Yeti : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;

    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;
    // the speed of its curve-driven charge (set on the template)
    engine::AnimationCurve MoveCurve_1 = MonsterTactics::ChargeCurve();
private:
    void CurveShot(const MonsterTactics& t);
};

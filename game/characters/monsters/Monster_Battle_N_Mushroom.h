#pragma once
// Monster_Battle_N_Mushroom: a mushroom: its only attack is a spinning charge along its curve,
// likelier the closer it is, never on two calls in a row.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"
#include "engine/base/AnimationCurve.h"

class Monster_Battle_N_Mushroom : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "M10005A"; }
    void ResetBehaviour() override;
    // the speed of its curve-driven charge (set on the template)
    engine::AnimationCurve MoveCurve_1 = MonsterTactics::ChargeCurve();

    int MainFire_Count = 0;
};

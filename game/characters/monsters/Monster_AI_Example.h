#pragma once
// Monster_AI_Example: the example behaviour: the melee pattern whose middle band dashes (10 %)
// with an immediate blast, searching 5 units round itself.

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"
#include "engine/base/AnimationCurve.h"

class Monster_AI_Example : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    std::string DieWeaponID() const override { return "100001"; }

    float SearchRadius() const override { return 5.0f; }
    void InitAIBattle() override;

    FireData* Ex1_FireData = nullptr;
    FireData* Ex2_FireData = nullptr;
    FireData* Ex3_FireData = nullptr;
    FireData* DashBoomFireData = nullptr;
    engine::AnimationCurve MoveCurve_1;
    engine::AnimationCurve MoveCurve_2;
};

#pragma once
// Monster_Battle_E_Radio: the elite radio operator: as the radio goblin with its own grenades.

#include <memory>

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class Monster_Battle_E_Radio : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;

    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;

    void InitChar() override;
    void DestoryAttached() override;
    void PlayCasting(float duration);
    void ResetBehaviour() override;

    int Summon_Count = 0;
    bool CaroPlay = false;
    int Rand_1 = 0;
    int MainFire_Count = 1;
    std::unique_ptr<CastGauge> CastingDialog;
};

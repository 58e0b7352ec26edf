#pragma once
// Monster_Battle_B_General_1: Krug's last stand: both guns at once, in paired bursts and in
// double volleys; below 66 % once it radios for reinforcements (its cast gauge fills while it
// calls, and the cargo plane crosses after), and below 33 % once a long burst from both guns.

#include <memory>

#include "characters/EnemyChar.h"

class Monster_Battle_B_General_1 : public EnemyChar {
public:
    void UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override;
    void ResetBehaviour() override;
    void InitChar() override;
    void DestoryAttached() override;
    void PlayCasting(float duration);

    // plays its demonstration sequence instead of fighting (set on the template)
    bool TestMode = false;

    int BaseFire_Count = 0;
    int Fire_2_Count = 0;
    int Summon_Count = 0;
    bool CaroPlay = false;
    std::unique_ptr<CastGauge> CastingDialog;
};

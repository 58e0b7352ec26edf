#pragma once
// Monster_BarrierStrongHold: the stronghold dome of a skill; it does nothing in battle.

#include "characters/BarrierChar.h"

class Monster_BarrierStrongHold : public BarrierChar {
public:
    void InitAIBattle() override {}
    void UpdateBattle(float targetLen, const engine::Vector3& targetPos, const engine::Vector3& targetDir) override {
        (void)targetLen;
        (void)targetPos;
        (void)targetDir;
    }
};

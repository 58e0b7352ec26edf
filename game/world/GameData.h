#pragma once
// The stage scene's motion curves, set on the template "Prefab/GameData". Each maps a
// normalised time over [0, 1] to a normalised progress: a character's dash and knockback,
// an enemy's dash attack, a thrown grenade and a thrown bullet.

#include "core/Singleton.h"
#include "engine/base/AnimationCurve.h"

class GameData final : public Singleton<GameData> {
public:
    engine::AnimationCurve CurveDash;
    engine::AnimationCurve CurveKnockback;
    engine::AnimationCurve CurveGrenadeMove;
    engine::AnimationCurve CurveDashAtk;
    engine::AnimationCurve CurveThrowMove;

    // The stage's instance, made from "Prefab/GameData" (registered on first need).
    static GameData* Inst();
    // Registers "Prefab/GameData" with the shipped curves.
    static void RegisterTemplate();
};

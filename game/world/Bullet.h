#pragma once
// Bullet: the pooled projectile of every shot (the pool template "Bullet"), flying by its
// row's MoveType, one step per physics step:
// - Straight: along Dir at MovePower units per second.
// - Guided: straight, and between GuidedStartTime and GuidedEndTime it turns towards its
//   target by at most GuidedAngle degrees a step; without a live target it looks for the
//   nearest enemy within FindRange every 0.1 s (it flies on meanwhile).
// - Throw: along an arc from its start to GroundTo, bowed up by ThrowHeight, paced by the
//   stage's throw curve; its shadow follows a flat run of the same length on the ground.
//   A stage without a throw curve (GameData) makes it fly straight, logged once.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "world/GameData.h"
#include "world/Projectile.h"

class Bullet final : public Projectile {
public:
    // the game time before which no new target is searched
    float FindTime = 0.0f;
    float FindRange = 100.0f;
    // normalised time -> normalised progress of a thrown flight: the stage's throw curve
    // (GameData), none when the stage has none (it then flies straight)
    const engine::AnimationCurve* Curve() const;
    // the simulated arc's height above the ground now
    float SimulationHeight = 0.0f;
    engine::Vector3 SimulationTo;

    // A bullet from the pool under the object manager's node at pos, set up with Init;
    // none when the pool gives none.
    static Bullet* Create(BaseChar* owner, const engine::Vector3& pos, const engine::Vector3& dir, int damage,
                          float control, const WeaponInfo* weaponData, const FireInfo* fireData, BaseObject* target);

    // The cubic Bezier from a to b at t, bowed sideways by |b - a| x p / 3 (up for a path
    // to the right or the left, none for a vertical one).
    static engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t, float p);

    // the pool template "Bullet": a sorting group on the "Projectile" layer; its trigger is
    // its visual's (ShotTemplates)
    static void RegisterTemplate();

protected:
    void ResetData() override;
    void InitData() override;
    void UpdateMove(float elapsed, float duration) override;
    bool FliesStraight() const override;

private:
    void InitDataThrow();
    void MoveGuided(float elapsed);
    void MoveThrow(float elapsed, float duration);
    void UpdateSimulation(float t);
    // spin when the row spins, else face the direction
    void Turn();

    engine::Ref<GameData> curve_;  // the holder of the throw curve
};

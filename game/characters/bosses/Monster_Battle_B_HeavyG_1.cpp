/*
 * Mixes volleys, charges and grenades, and changes over to the chain gun at 35 % health.
 * Action_Count marks the chain gun's opening as done, and MainFire_Count counts volleys towards
 * the grenades. The low-health branches return early, so the grenade cycle stands still while they
 * apply.
 */
#include "characters/bosses/Monster_Battle_B_HeavyG_1.h"

#include "characters/bosses/BossTactics.h"

namespace {

// the rolling charge along the target direction, spraying as it goes
void Charge(const BossTactics& t, const engine::AnimationCurve& curve, const engine::Vector3& dir) {
    t.Shot(eAnimClipType::Atk_1, "M21001C", MonsterTactics::Events(0.55f, 2.05f, 0.1f), true).SetMove(curve, dir);
}

// Takes its step count from the pattern but sets its own pace: 0.6 s a step, firing halfway at
// 0.3, with the clip left unfitted.
void Grenades(const BossTactics& t) {
    t.Steps(t.N("M21001B"), eAnimClipType::Atk_2, 0.6f, false, "M21001B", 0.3f, true);
}

}  // namespace

void Monster_Battle_B_HeavyG_1::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    if (TestMode) {
        t.Pause(1.0f);
        Charge(t, MoveCurve_1, TargetDir);
        Grenades(t);
        return;
    }
    if (!t.RangedNear(d)) return;
    // The opening always strafes and reloads; the branch below repeats the volley aimed, without a
    // reload.
    if (t.HealthAtMost(35.0f) && Action_Count == 0) {
        t.Strafe(t.VolleyTime("M21001A") + 3.0f);
        t.Pause(0.25f);
        t.ReloadStep();
        t.VolleyOf("M21001A", eAnimClipType::Atk);
        Action_Count = 1;
        return;
    }
    if (t.HealthAtMost(35.0f)) {
        // The charge takes the place of the strafe, since it brings its own movement; the volley
        // follows in both cases.
        if (MonsterTactics::Roll(40)) {
            Charge(t, MoveCurve_1, TargetDir);
        } else {
            t.Strafe(t.VolleyTime("M21001A") + 1.75f);
        }
        t.Pause(0.5f);
        t.VolleyOf("M21001A", eAnimClipType::Atk, true);
        return;
    }
    // Counts 0 and 1 play volleys, so the third call throws grenades and starts the cycle again.
    if (MainFire_Count < 2) {
        if (MonsterTactics::Roll(40)) {
            Charge(t, MoveCurve_1, TargetDir);
        } else {
            t.Strafe(t.VolleyTime() + 1.5f);
        }
        t.Pause(0.5f);
        t.Volley();
        ++MainFire_Count;
        return;
    }
    t.Strafe(t.VolleyTime("M21001B") + 1.5f);
    t.Pause(0.5f);
    Grenades(t);
    MainFire_Count = 0;
}

void Monster_Battle_B_HeavyG_1::ResetBehaviour() {
    Action_Count = 0;
    MainFire_Count = 0;
}

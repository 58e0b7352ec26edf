/*
 * Alternates two batches of steps, one per battle call: axe throws with a charge while
 * MainFire_Count is 0, then stomps closed by a wave. A call that RangedNear turns away leaves both
 * counters alone, so the turn is not lost. ResetBehaviour makes the throws come first again.
 */
#include "characters/bosses/Monster_Battle_B_OrcLord.h"

#include "characters/bosses/BossTactics.h"
#include "engine/base/Random.h"

void Monster_Battle_B_OrcLord::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    if (TestMode) {
        t.Pause(1.0f);
        t.Shot(eAnimClipType::Atk_1, "M20003C", {0.525f});
        t.Shot(eAnimClipType::Atk_1, "M20003B", {0.525f});
        return;
    }
    if (!t.RangedNear(d)) return;
    auto step = [&](float wait) { t.Turned(-15.0f, 15.0f, engine::Random::Range(3.0f, 4.0f), wait); };
    if (MainFire_Count != 0) {
        step(5.0f);
        t.Pause(0.25f);
        t.Stomps(5, "M20003");
        // below half its health every second wave burns
        if (t.HealthAtMost(50.0f) && Fire4_Count == 0) {
            // Fire4_Count starts at 0, so the first wave at or below half burns, the next is plain
            // and clears it, and the third burns again.
            t.Shot(eAnimClipType::Atk_1, "M20003C", {0.525f});
            Fire4_Count = 1;
        } else {
            t.Shot(eAnimClipType::Atk_1, "M20003B", {0.525f});
            if (t.HealthAtMost(50.0f)) Fire4_Count = 0;
        }
        MainFire_Count = 0;
        return;
    }
    step(4.5f);
    t.Pause(0.25f);
    t.Shot(eAnimClipType::Atk, "M20003D", {0.1f});
    t.Pause(0.25f);
    t.Shot(eAnimClipType::Atk, "M20003D", {0.1f});
    t.Pause(0.5f);
    t.Shot(eAnimClipType::Atk_2, "M20003A", {1.6f}).SetTracking(true);
    ++MainFire_Count;
}

void Monster_Battle_B_OrcLord::ResetBehaviour() {
    MainFire_Count = 0;
    Fire4_Count = 0;
}

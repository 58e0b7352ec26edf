/*
 * Queues an optional special and then the normal volley with its reload, once the shared near
 * check has passed.
 */
#include "characters/monsters/Monster_Battle_N_Gunner.h"

void Monster_Battle_N_Gunner::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (!t.RangedNear(d)) return;
    if (MonsterTactics::CoolDown(Action_Count, 20, 4, false)) {
        t.Strafe(t.R() * static_cast<float>(t.N()) + 3.55f);
        if (MonsterTactics::Roll(50)) {
            t.Shot(eAnimClipType::Action_1, "M10014A", {0.0f});
        } else {
            t.Shot(eAnimClipType::Action_2, "M10014B", {0.0f});
        }
    }
    // Reached on each near call, special or not, so the counter drops by one here, after the
    // cool-down has been tested, and a special is followed by the volley in the same call.
    --Action_Count;
    t.Strafe(t.R() * static_cast<float>(t.N()) + 1.75f);
    t.Pause(0.25f);
    t.Volley();
    t.ReloadStep();
}

void Monster_Battle_N_Gunner::ResetBehaviour() {
    Action_Count = 0;
}

/*
 * Fires main-gun volleys until health reaches 35 %, then switches to the chain gun for as long as
 * it stays there. Action_Count only records that the chain gun has been used, which moves the
 * reload from before the volley to after it.
 */
#include "characters/bosses/Monster_Battle_B_HeavyG.h"

#include "characters/bosses/BossTactics.h"

void Monster_Battle_B_HeavyG::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    if (!t.RangedNear(d)) return;
    if (t.HealthAtMost(35.0f)) {
        const bool first = Action_Count == 0;
        t.Strafe(t.VolleyTime("M20001A") + 2.5f);
        t.Pause(0.5f);
        // the first time it loads the chain gun before, from then on after
        if (first) t.Shot(eAnimClipType::Reload, MonsterTactics::kNone, {0.0f});
        t.VolleyOf("M20001A", eAnimClipType::Atk);
        if (!first) t.Shot(eAnimClipType::Reload, MonsterTactics::kNone, {0.0f});
        Action_Count = 1;
        return;
    }
    t.Strafe(t.VolleyTime() + 1.5f);
    t.Pause(0.5f);
    t.Volley();
}

// Without this the next life would skip the opening reload.
void Monster_Battle_B_HeavyG::ResetBehaviour() { Action_Count = 0; }

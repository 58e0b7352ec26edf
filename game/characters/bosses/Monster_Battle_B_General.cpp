/*
 * Repeats main-gun volleys, broken once per life by a heavier one when health is low; both strafes
 * are sized from the volley they go with.
 */
#include "characters/bosses/Monster_Battle_B_General.h"

#include "characters/bosses/BossTactics.h"

void Monster_Battle_B_General::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    if (!t.RangedNear(d)) return;
    if (t.HealthAtMost(30.0f) && Fire_1_Count == 0) {
        t.Strafe(t.VolleyTime("M21002A") + 5.0f);
        t.Pause(0.25f);
        t.Shots(3, eAnimClipType::Reload, MonsterTactics::kNone, {0.0f});
        t.VolleyOf("M21002A", eAnimClipType::Atk, true);
        // Closes the phase until ResetBehaviour, even if health rises again.
        Fire_1_Count = 1;
        return;
    }
    t.Strafe(t.VolleyTime() + 1.5f);
    t.Pause(0.5f);
    t.Volley();
}

void Monster_Battle_B_General::ResetBehaviour() { Fire_1_Count = 0; }

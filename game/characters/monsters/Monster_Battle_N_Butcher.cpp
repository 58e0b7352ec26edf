/*
 * Forwards distance, target position and its own counter to the shared butcher tactic, with 10 and
 * M10013A as this type's settings.
 */
#include "characters/monsters/Monster_Battle_N_Butcher.h"

void Monster_Battle_N_Butcher::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetDir;
    MonsterTactics t(*this);
    t.Butcher(d, targetPos, Action_Count, 10, "M10013A");
}

void Monster_Battle_N_Butcher::ResetBehaviour() {
    Action_Count = 0;
}

/*
 * Drives the shared butcher tactic with 0 where the butcher passes 10 and with its own fire id,
 * restarting its counter on reset.
 */
#include "characters/monsters/Monster_Battle_N_Butcher_U.h"

void Monster_Battle_N_Butcher_U::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetDir;
    MonsterTactics t(*this);
    t.Butcher(d, targetPos, Action_Count, 0, "M11002A");
}

void Monster_Battle_N_Butcher_U::ResetBehaviour() {
    Action_Count = 0;
}

/*
 * Runs wholly on the shared ranged tactic and keeps no counter, so it needs no reset.
 */
#include "characters/monsters/Monster_Battle_N_Gunner_U.h"

void Monster_Battle_N_Gunner_U::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Ranged(d, 1.75f, true);
}

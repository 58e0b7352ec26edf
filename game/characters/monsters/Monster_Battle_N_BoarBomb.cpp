/*
 * Runs the same shared tactic as the plain boar, but passes kNone where that one names a fire id,
 * and restarts its counter at zero on reset.
 */
#include "characters/monsters/Monster_Battle_N_BoarBomb.h"

void Monster_Battle_N_BoarBomb::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Boar(d, Action_Count, MonsterTactics::kNone);
}

void Monster_Battle_N_BoarBomb::ResetBehaviour() {
    Action_Count = 0;
}

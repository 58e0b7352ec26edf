/*
 * Uses the sniper pattern with a chance of 0, so the special never comes, and fires the volley at
 * 0.01.
 */
#include "characters/monsters/Monster_Battle_N_Bazooka_U.h"

void Monster_Battle_N_Bazooka_U::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Sniper(d, Action_Count, 0, 0.01f);
}

void Monster_Battle_N_Bazooka_U::ResetBehaviour() {
    Action_Count = 0;
}

/*
 * Fights through the sniper pattern with its 20 % special, firing the volley at 0.01 instead of
 * the default R / 5.
 */
#include "characters/monsters/Monster_Battle_N_Bazooka.h"

void Monster_Battle_N_Bazooka::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Sniper(d, Action_Count, 20, 0.01f);
}

void Monster_Battle_N_Bazooka::ResetBehaviour() {
    Action_Count = 0;
}

/*
 * Fights through the sniper pattern with a chance of 0, which never passes a roll, so the heavy
 * shot stays out.
 */
#include "characters/monsters/Monster_BattleRange_Sniper_U.h"

void Monster_BattleRange_Sniper_U::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Sniper(d, Action_Count, 0);
}

void Monster_BattleRange_Sniper_U::ResetBehaviour() {
    Action_Count = 0;
}

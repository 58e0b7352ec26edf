/*
 * Fights through the shared sniper pattern, keeping the rest count of its special in Action_Count
 * between calls.
 */
#include "characters/monsters/Monster_BattleRange_Sniper.h"

void Monster_BattleRange_Sniper::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Sniper(d, Action_Count, 20);
}

void Monster_BattleRange_Sniper::ResetBehaviour() {
    // A count of 0 leaves the special ready at once.
    Action_Count = 0;
}

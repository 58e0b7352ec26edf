/*
 * Drives the shared ogre tactic with 0 where the cola ogre passes 15 and with its own fire id,
 * restarting its counter on reset.
 */
#include "characters/monsters/Monster_Battle_N_ColaOgre_U.h"

void Monster_Battle_N_ColaOgre_U::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetDir;
    MonsterTactics t(*this);
    t.Ogre(d, targetPos, Action_Count, 0, "M11005B");
}

void Monster_Battle_N_ColaOgre_U::ResetBehaviour() {
    Action_Count = 0;
}

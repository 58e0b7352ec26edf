/*
 * Forwards distance, target position and its own counter to the shared ogre tactic, with 15 and
 * M10016B as this type's settings.
 */
#include "characters/monsters/Monster_Battle_N_ColaOgre.h"

void Monster_Battle_N_ColaOgre::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetDir;
    MonsterTactics t(*this);
    t.Ogre(d, targetPos, Action_Count, 15, "M10016B");
}

void Monster_Battle_N_ColaOgre::ResetBehaviour() {
    Action_Count = 0;
}

/*
 * Issues no move and no attack in battle; the update just constructs the tactics helper.
 */
#include "characters/monsters/Monster_Idle.h"

void Monster_Idle::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    (void)d;
    MonsterTactics t(*this);
    (void)t;
}

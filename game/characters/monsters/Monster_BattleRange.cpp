/*
 * Fights at range through Ranged alone, standing 1 past the volley, with no reload step.
 */
#include "characters/monsters/Monster_BattleRange.h"

void Monster_BattleRange::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Ranged(d, 1.0f, false);
}

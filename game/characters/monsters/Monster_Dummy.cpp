/*
 * Ignores distance and target: each battle update queues a one-second pause and then a volley.
 */
#include "characters/monsters/Monster_Dummy.h"

void Monster_Dummy::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    (void)d;
    MonsterTactics t(*this);
    t.Pause(1.0f);
    t.Volley();
}

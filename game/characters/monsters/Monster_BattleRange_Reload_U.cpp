/*
 * Fights at range through Ranged, standing 1.75 past each volley and reloading after it.
 */
#include "characters/monsters/Monster_BattleRange_Reload_U.h"

void Monster_BattleRange_Reload_U::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Ranged(d, 1.75f, true);
}

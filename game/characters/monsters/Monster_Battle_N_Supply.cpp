/*
 * Stops unless the shared near check passes, then leaves the choice of action to SupplyNear, which
 * works with this object's counter.
 */
#include "characters/monsters/Monster_Battle_N_Supply.h"

void Monster_Battle_N_Supply::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (!t.RangedNear(d)) return;
    t.SupplyNear(Action_Count);
}

void Monster_Battle_N_Supply::ResetBehaviour() {
    Action_Count = 0;
}

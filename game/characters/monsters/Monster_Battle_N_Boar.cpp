/*
 * Hands the battle update to the shared boar tactic along with this object's own counter, and a
 * behaviour reset puts that counter back to zero.
 */
#include "characters/monsters/Monster_Battle_N_Boar.h"

void Monster_Battle_N_Boar::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Boar(d, Action_Count, "M10001A");
}

void Monster_Battle_N_Boar::ResetBehaviour() {
    Action_Count = 0;
}

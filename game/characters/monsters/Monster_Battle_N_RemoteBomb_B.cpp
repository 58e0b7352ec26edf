/*
 * Gives the shared melee tactic a plain Atk as the strike and CloseIn as the approach. The
 * callbacks capture locals by reference, so they must not outlive this call.
 */
#include "characters/monsters/Monster_Battle_N_RemoteBomb_B.h"

void Monster_Battle_N_RemoteBomb_B::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Melee(d, [&] { Atk(false); }, [&] { t.CloseIn(d); });
}

void Monster_Battle_N_RemoteBomb_B::ResetBehaviour() {
    Action_Count = 0;
}

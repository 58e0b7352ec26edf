/*
 * Gives the shared melee tactic two callbacks, AtkDie as the strike and CloseIn as the approach.
 * They capture locals by reference, so they must not outlive this call.
 */
#include "characters/monsters/Monster_Battle_N_RemoteBomb.h"

void Monster_Battle_N_RemoteBomb::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Melee(d, [&] { AtkDie(false); }, [&] { t.CloseIn(d); });
}

void Monster_Battle_N_RemoteBomb::ResetBehaviour() {
    Action_Count = 0;
}

/*
 * Melee fighter whose close attack fires the main pattern at event time 0.1 with tracking on, and
 * whose middle band just closes in.
 */
#include "characters/monsters/Monster_BattleMelee_U.h"

void Monster_BattleMelee_U::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Melee(d, [&] { t.Shot(eAnimClipType::Atk, t.Main(), {0.1f}).SetTracking(true); }, [&] { t.CloseIn(d); });
}

/*
 * Alternates cannon shots and thrown mines, with a counter of cannon shots deciding when a mine is
 * allowed.
 */
#include "characters/monsters/Monster_Battle_N_Destroyer.h"

void Monster_Battle_N_Destroyer::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (!t.RangedNear(d)) return;
    // After a reset the counter reads 0, then 1, on the first two near calls, so the third is the
    // earliest that can throw. A throw starts the count again.
    if (MonsterTactics::Roll(20) && BaseFire_Count > 1) {
        t.Strafe(1.0f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Throw, "M10020A", {0.3f});
        BaseFire_Count = 0;
    } else {
        t.Strafe(2.0f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.08f});
        t.ReloadStep();
        ++BaseFire_Count;
    }
}

void Monster_Battle_N_Destroyer::ResetBehaviour() {
    BaseFire_Count = 0;
}

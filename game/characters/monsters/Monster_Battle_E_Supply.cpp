/*
 * Counts its supply moves in MainFire_Count and drops the heavy crate in the fighting call after
 * the third.
 */
#include "characters/monsters/Monster_Battle_E_Supply.h"

void Monster_Battle_E_Supply::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (!t.RangedNear(d)) return;
    if (MainFire_Count >= 3) {
        t.Strafe(1.5f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk_1, "M30011B", {0.3f});
        MainFire_Count = 0;
        return;
    }
    t.SupplyNear(Action_Count);
    // Counted whichever way SupplyNear went, its special included.
    ++MainFire_Count;
}

void Monster_Battle_E_Supply::ResetBehaviour() {
    Action_Count = 0;
    // From 2, the first crate comes after one supply move; later ones need three.
    MainFire_Count = 2;
}

/*
 * Cycles through two volleys and a thrown grenade by MainFire_Count, which moves on only in calls
 * that pass RangedNear.
 */
#include "characters/monsters/Monster_Battle_E_Gunner.h"

void Monster_Battle_E_Gunner::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (!t.RangedNear(d)) return;
    if (MainFire_Count < 2) {
        // The wait covers the whole volley: 10 shots of 0.2 s would give 0.2 * 10 + 1.75 = 3.75.
        t.Strafe(t.R() * static_cast<float>(t.N()) + 1.75f);
        t.Pause(0.25f);
        t.Volley();
        t.ReloadStep();
        ++MainFire_Count;
    } else {
        t.Strafe(1.5f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Throw, "M30001A", {0.3f});
        MainFire_Count = 0;
    }
}

void Monster_Battle_E_Gunner::ResetBehaviour() {
    // Starting at 1 brings the first grenade after a single volley; later ones need two.
    MainFire_Count = 1;
}

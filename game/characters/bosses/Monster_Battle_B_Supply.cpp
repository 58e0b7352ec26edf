#include "characters/bosses/Monster_Battle_B_Supply.h"

#include "characters/bosses/BossTactics.h"

void Monster_Battle_B_Supply::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    if (TestMode) return;
    BossTactics t(*this);
    if (!t.RangedNear(d)) return;
    if (MainFire_Count < 3) {
        t.Strafe(t.VolleyTime() * 2.0f + 1.75f);
        t.Pause(0.25f);
        t.Volley(true);
        t.Pause(0.5f);
        t.Volley(true);
        t.ReloadStep();
        ++MainFire_Count;
        return;
    }
    // three bombs, and the next time one, in turn
    const bool three = RemoteBombFire_Count != 1;
    t.Strafe(three ? 3.5f : 2.0f);
    t.Pause(0.25f);
    t.Shots(three ? 3 : 1, eAnimClipType::Atk_1, three ? "M21004B" : "M21004A", {0.3f}, true);
    RemoteBombFire_Count = three ? 1 : 0;
    MainFire_Count = 0;
}

// a fresh boss opens with one double volley before its first bombs
void Monster_Battle_B_Supply::ResetBehaviour() {
    MainFire_Count = 2;
    RemoteBombFire_Count = 0;
}

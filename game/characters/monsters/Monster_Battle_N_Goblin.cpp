/*
 * Weighs a bomb against a volley by the number of volleys counted since the last bomb.
 */
#include "characters/monsters/Monster_Battle_N_Goblin.h"

void Monster_Battle_N_Goblin::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (!t.RangedNear(d)) return;
    // Pick(3) gives 0 to 2, so a count of 1 wins on one value, 2 on two and 3 on all. After a bomb
    // the count is 0, which forces a volley.
    if (MonsterTactics::Pick(3) < MainFire_Count) {
        t.Strafe(1.5f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk_1, "M10003A", {0.3f});
        MainFire_Count = 0;
    } else {
        t.Strafe(t.R() * static_cast<float>(t.N()) + 1.0f);
        t.Pause(0.25f);
        t.Volley();
        ++MainFire_Count;
    }
}

void Monster_Battle_N_Goblin::ResetBehaviour() {
    MainFire_Count = 1;
}

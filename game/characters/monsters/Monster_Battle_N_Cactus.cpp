/*
 * Chooses between a plain shot and a shot followed by a burst, once the shared near check has
 * accepted the distance.
 */
#include "characters/monsters/Monster_Battle_N_Cactus.h"

void Monster_Battle_N_Cactus::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (!t.RangedNear(d)) return;
    // The strafe grows with the volley: with R 0.2 and N 3 this is 0.6, so the strafe gets 2.9
    // before a burst and 1.6 otherwise.
    const float volley = t.R() * static_cast<float>(t.N());
    if (MonsterTactics::CoolDown(Action_Count, 30, 3)) {
        t.Strafe(volley + 2.3f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.28f});
        t.Shot(eAnimClipType::Action_1, t.N() == 1 ? "M10007A" : "M10008A", {0.0f});
    } else {
        t.Strafe(volley + 1.0f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.28f});
    }
}

void Monster_Battle_N_Cactus::ResetBehaviour() {
    Action_Count = 0;
}

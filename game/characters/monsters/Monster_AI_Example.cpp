/*
 * Runs the melee pattern and, on one middle-band call in ten, dashes at the target and fires the
 * blast in the same call.
 */
#include "characters/monsters/Monster_AI_Example.h"

void Monster_AI_Example::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetDir;
    MonsterTactics t(*this);
    t.Melee(d, [&] { Atk(false); }, [&] {
        if (MonsterTactics::Roll(10)) {
            DashAtk(targetPos);
            Fire(*DashBoomFireData);
        } else {
            t.CloseIn(d);
        }
    });
}

// UpdateBattle dereferences DashBoomFireData, so this has to run before the first battle call.
void Monster_AI_Example::InitAIBattle() {
    Ex1_FireData = Pattern("EX_1_WEAPON_ID");
    Ex2_FireData = Pattern("EX_2_WEAPON_ID");
    Ex3_FireData = Pattern("EX_3_WEAPON_ID");
    DashBoomFireData = Pattern("DASH_BOOM_WEAPON_ID");
}

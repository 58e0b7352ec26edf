/*
 * Approaches by distance band, then rolls for the charge with that band's chance, while a counter
 * holds back the next charge.
 */
#include "characters/monsters/Monster_Battle_N_Mushroom.h"

void Monster_Battle_N_Mushroom::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    int chance = 0;
    // Only calls within 4.0 wear the counter down. A charge sets it to 2, the next near call
    // lowers it to 1 and cannot attack, and the one after reaches 0 and may.
    if (d <= 4.0f && MainFire_Count > 0) --MainFire_Count;
    if (d <= 1.5f) {
        chance = 100;
    } else if (MonsterTactics::In(d, 1.5f, 2.25f)) {
        t.Turned(0.0f, 0.0f, d - 1.4f);
        chance = 33;
    } else if (MonsterTactics::In(d, 2.25f, 4.0f)) {
        t.CloseIn(d);
        chance = 15;
    } else {
        t.MeleeApproach(d);
        return;
    }
    // The approach of the two middle bands is already queued by now, so a successful roll adds the
    // charge after it.
    if (MonsterTactics::Roll(chance) && MainFire_Count == 0) {
        t.Shot(eAnimClipType::Atk_1, t.Main(), {0.4f}, true).SetMove(MoveCurve_1, TargetDir);
        MainFire_Count += 2;
    }
}

void Monster_Battle_N_Mushroom::ResetBehaviour() {
    MainFire_Count = 0;
}

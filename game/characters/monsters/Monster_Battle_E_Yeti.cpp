/*
 * Picks its move by distance: up to 6 it attacks, closing in first if needed, from there to 10 it
 * charges or advances, and beyond that it only approaches. BaseFire_Count makes each fourth near
 * attack the heavy Atk_2 one. CurveShot is the charge of both fighting bands.
 */
#include "characters/monsters/Monster_Battle_E_Yeti.h"

void Monster_Battle_E_Yeti::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (TestMode) {
        t.Pause(1.0f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.4f}, true);
        return;
    }
    if (d <= 6.0f) {
        // Nearer than 2.5 it attacks without moving. The wait of 3.5 is used only when the heavy
        // attack comes next.
        if (MonsterTactics::In(d, 2.5f, 6.0f)) t.CloseIn(d, BaseFire_Count < 3 ? 0.0f : 3.5f);
        if (BaseFire_Count > 2) {
            t.Pause(0.5f);
            t.Shot(eAnimClipType::Atk_2, "M30051B", MonsterTactics::Events(0.2f, 1.0f, 0.1f), true);
            BaseFire_Count = 0;
        } else {
            if (MonsterTactics::Roll(30)) {
                CurveShot(t);
            } else {
                t.Shot(eAnimClipType::Atk, t.Main(), {0.4f}, true).SetTracking(true);
            }
            t.Pause(0.5f);
            ++BaseFire_Count;
        }
    } else if (MonsterTactics::In(d, 6.0f, 10.0f)) {
        // A distance of exactly 6 went to the near branch. Charges made here don't count towards
        // the heavy attack.
        if (MonsterTactics::Roll(50)) {
            CurveShot(t);
        } else {
            // Aims to end about 3 from the target: at d = 8 the move is 5 long.
            t.Turned(-15.0f, 15.0f, d - 3.0f);
        }
    } else {
        // From d = 12 the move is 5 long, which ends it around 7, inside the charge band.
        t.Turned(-30.0f, 30.0f, d - 7.0f);
    }
}

void Monster_Battle_E_Yeti::ResetBehaviour() {
    BaseFire_Count = 0;
}

void Monster_Battle_E_Yeti::CurveShot(const MonsterTactics& t) {
    // Fires every 0.1 from 0.55 to 1.85 while MoveCurve_1 drives the step along the TargetDir
    // member.
    t.Shot(eAnimClipType::Atk_1, "M30051A", MonsterTactics::Events(0.55f, 1.85f, 0.1f), true).SetMove(MoveCurve_1, TargetDir);
}

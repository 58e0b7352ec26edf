/*
 * Picks claws, dash, rolling charge or approach by distance and chance, or queues a fixed sequence
 * in test mode.
 */
#include "characters/monsters/Monster_Battle_N_Yeti.h"

void Monster_Battle_N_Yeti::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetDir;
    MonsterTactics t(*this);
    if (TestMode) {
        t.Pause(1.0f);
        CurveShot(t);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.4f}, true);
        return;
    }
    if (d <= 1.0f) {
        t.Shot(eAnimClipType::Atk, t.Main(), {0.4f}, true).SetTracking(true);
    } else if (MonsterTactics::In(d, 1.0f, 4.0f)) {
        // The second roll happens only when the first fails, so a call in this band dashes in 20 %
        // of cases, charges in 16 % (0.8 times 0.2) and moves closer in the other 64 %.
        if (MonsterTactics::Roll(20)) {
            DashAtk(targetPos);
        } else if (MonsterTactics::Roll(20)) {
            CurveShot(t);
        } else if (MonsterTactics::In(d, 1.0f, 1.75f)) {
            // Nearer than about 1.75 it walks straight in, while further out the shared CloseIn
            // chooses the approach.
            t.Straight(d);
        } else {
            t.CloseIn(d);
        }
    } else {
        t.MeleeApproach(d);
    }
}

void Monster_Battle_N_Yeti::CurveShot(const MonsterTactics& t) {
    t.Shot(eAnimClipType::Atk_1, "M10009A", MonsterTactics::Events(0.55f, 1.85f, 0.1f), true).SetMove(MoveCurve_1, TargetDir);
}

/*
 * Picks the golem's moves by distance in three bands: a sidestep or angled charge followed by the
 * spray up to 6.5, a straight charge or a slightly turned approach up to 10, and a wider turned
 * approach beyond. While MoveAble fails nothing is queued.
 */
#include "characters/monsters/Monster_Battle_N_Ice.h"

#include "core/ExtensionGeometry.h"

void Monster_Battle_N_Ice::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (!MoveAble()) return;
    if (d <= 6.5f) {
        if (MonsterTactics::Roll(50)) {
            t.Strafe(t.R() * static_cast<float>(t.N()) + 1.0f);
        } else {
            // A pick of 0 turns the charge 70 degrees off the target line and 1 turns it 75
            // degrees the other way.
            Rand_1 = MonsterTactics::Pick(2);
            CurveShot(t, Extension::Rotate(TargetDir, Rand_1 == 0 ? 70.0f : -75.0f));
        }
        // Both branches above lead here, so the spray follows the strafe as well as the charge.
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk_1, "M10010B", {0.3f, 0.55f, 0.8f, 1.05f}, true);
    } else if (MonsterTactics::In(d, 6.5f, 10.0f)) {
        if (MonsterTactics::Roll(50)) {
            CurveShot(t, TargetDir);
        } else {
            t.Turned(-10.0f, 10.0f, d - 6.0f);
        }
    } else {
        // The last argument shrinks with distance: at 12 it is 3.
        t.Turned(-30.0f, 30.0f, d - 9.0f);
    }
}

void Monster_Battle_N_Ice::ResetBehaviour() {
    Rand_1 = 0;
}

void Monster_Battle_N_Ice::CurveShot(const MonsterTactics& t, const engine::Vector3& dir) {
    t.Shot(eAnimClipType::Atk_3, t.Main(), {0.666f}, true).SetMove(MoveCurve_1, dir);
}

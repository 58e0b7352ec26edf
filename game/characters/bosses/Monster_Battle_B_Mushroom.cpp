/*
 * Fills one batch of steps per battle call, chosen by how far off the target is. Near it, rolls
 * and puffs raise BaseFire_Count, and the call that finds three or more plays the storm and zeroes
 * it. Farther out it walks in, with an even chance of a roll in the middle band.
 */
#include "characters/bosses/Monster_Battle_B_Mushroom.h"

#include "characters/bosses/BossTactics.h"

void Monster_Battle_B_Mushroom::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    auto storm = [&] { t.Shot(eAnimClipType::Atk_3, "M21007A", MonsterTactics::Events(0.6f, 1.2f, 0.15f), true); };
    auto roll = [&] { t.Shot(eAnimClipType::Atk_1, t.Main(), {0.4f}, true).SetMove(MoveCurve_1, TargetDir); };
    auto puff = [&] { t.Shot(eAnimClipType::Atk, "M21007B", {0.05f}, true); };
    if (TestMode) {
        storm();
        roll();
        puff();
        t.Pause(2.0f);
        return;
    }
    if (MonsterTactics::In(d, 0.0f, 5.0f)) {
        if (BaseFire_Count >= 3) {
            if (MonsterTactics::In(d, 2.5f, 5.0f)) t.CloseIn(d, 1.5f);
            storm();
            BaseFire_Count = 0;
            return;
        }
        if (MonsterTactics::In(d, 2.5f, 5.0f)) t.CloseIn(d);
        // d is still the distance from before the queued walk, so a call begun at 4 ends in a puff
        // whatever the roll.
        if (MonsterTactics::Roll(40) && MonsterTactics::In(d, 0.0f, 2.8f)) {
            roll();
        } else {
            puff();
        }
        t.Pause(1.0f);
        ++BaseFire_Count;
    } else if (MonsterTactics::In(TargetLen, 5.0f, 10.0f)) {
        t.Turned(-15.0f, 15.0f, d - 4.5f);
        if (MonsterTactics::Roll(50)) {
            // This roll leaves BaseFire_Count as it is, so it brings the storm no nearer.
            roll();
            t.Pause(1.0f);
        }
    } else {
        t.Turned(-30.0f, 30.0f, d - 7.0f);
    }
}

void Monster_Battle_B_Mushroom::ResetBehaviour() { BaseFire_Count = 0; }

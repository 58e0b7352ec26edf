/*
 * Queues one batch of strafes, pauses and shots per battle call, alternating a triple shot with
 * one of two storms. The BossTactics object lives for a single call, so what must carry over sits
 * in the boss's counters. RaiseAndBarrage gets the first claim on a call in reach, and when it
 * takes it the triple and storm cycle stays where it was. ResetBehaviour zeroes the counters,
 * which puts the triple first in that cycle.
 */
#include "characters/bosses/Monster_Battle_B_LichKing.h"

#include "characters/bosses/BossTactics.h"

void Monster_Battle_B_LichKing::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    auto boltStorm = [&] {
        // From 0.6 to 2.2 in steps of 0.2 makes nine shot times within one clip.
        t.Shot(eAnimClipType::Atk_4, "M20006C", MonsterTactics::Events(0.6f, 2.2f, 0.2f));
        ++Fire_3_Count;
    };
    auto soulRain = [&] {
        t.Shot(eAnimClipType::Atk_3, "M20005A", MonsterTactics::Events(0.4f, 2.2f, 0.15f));
        ++Fire_1_Count;
    };
    auto raise = [&] {
        t.Strafe(7.5f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk_1, MonsterTactics::Roll(50) ? "M20006D" : "M20006E", {0.9f}, true);
    };
    auto skulls = [&] {
        t.Strafe(13.0f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk_2, "M20006B", {2.2f, 3.45f, 5.0f});
    };
    if (TestMode) {
        t.Pause(1.5f);
        boltStorm();
        return;
    }
    if (!t.RangedNear(d)) return;
    // the phases in order, one a call: a boss that lost much at once plays those it owes in turn
    if (t.RaiseAndBarrage(Summon_Count, SpFire_Count, raise, skulls)) return;
    if (MainFire_Count == 0) {
        t.Strafe(8.0f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.5f}, true);
        t.Pause(1.0f);
        t.Shot(eAnimClipType::Atk, "M20006-1", {0.5f}, true);
        t.Pause(1.0f);
        t.Shot(eAnimClipType::Atk, "M20006-2", {0.5f}, true);
        MainFire_Count = 1;
    } else {
        t.Strafe(5.0f);
        t.Pause(0.25f);
        // neither storm three times in a row
        if (Fire_1_Count > 1) {
            // The counts are totals, not streaks: rain, bolts, rain leave Fire_1_Count at 2, which
            // forces bolts here, and then Fire_3_Count, also 2, forces rain.
            boltStorm();
            Fire_1_Count = 0;
        } else if (Fire_3_Count > 1) {
            soulRain();
            Fire_3_Count = 0;
        } else if (MonsterTactics::Roll(50)) {
            boltStorm();
        } else {
            soulRain();
        }
        MainFire_Count = 0;
    }
}

void Monster_Battle_B_LichKing::ResetBehaviour() {
    SpFire_Count = 0;
    MainFire_Count = 0;
    Summon_Count = 0;
    Fire_1_Count = 0;
    Fire_3_Count = 0;
}

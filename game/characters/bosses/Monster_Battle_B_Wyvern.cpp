/*
 * Queues one batch of steps per battle call: the arrival dive once, then any lightning storm owed
 * at the health marks, otherwise a step, a sting and one follow-up attack. StartAction_Count and
 * Fire4_Count record what has been played, and ResetBehaviour clears both so the dive and storms
 * can come again.
 */
#include "characters/bosses/Monster_Battle_B_Wyvern.h"

#include "characters/bosses/BossTactics.h"
#include "engine/base/Random.h"

namespace {

// it climbs, stings and calls the lightning down
void Storm(const BossTactics& t) {
    t.Shot(eAnimClipType::Atk_1, "M20004B", {0.0f, 1.0f});
    t.Shot(eAnimClipType::Victory, "M20004E", {0.34f, 1.34f, 2.34f});
    t.Shot(eAnimClipType::Victory, MonsterTactics::kNone, {0.0f});
}

}  // namespace

void Monster_Battle_B_Wyvern::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    auto step = [&](float wait) { t.Turned(-15.0f, 15.0f, engine::Random::Range(3.0f, 4.0f), wait); };
    if (TestMode) {
        t.Pause(1.5f);
        Storm(t);
        return;
    }
    // its dive on arrival comes before the guard
    if (StartAction_Count == 0) {
        t.Shot(eAnimClipType::Atk_2, "M20004H", {0.8f});
        t.Pause(1.0f);
        StartAction_Count = 1;
        return;
    }
    if (!t.RangedNear(d)) return;
    // Fire4_Count lets each mark count once: a drop from 60 % to 10 % gives a storm now, raising
    // it to 1, and a second on the next call that passes the guard.
    if ((t.HealthAtMost(50.0f) && Fire4_Count == 0) || (t.HealthAtMost(15.0f) && Fire4_Count == 1)) {
        step(9.0f);
        t.Pause(0.5f);
        Storm(t);
        ++Fire4_Count;
        return;
    }
    step(6.0f);
    t.Pause(0.5f);
    if (t.HealthIn(50.0f, 100.0f)) {
        t.Shot(eAnimClipType::Atk, t.Main(), {0.45f});
        t.Shot(eAnimClipType::Atk, "M20004F", {0.45f});
    } else {
        t.Shot(eAnimClipType::Atk, "M20004D", {0.45f});
    }
    t.Pause(1.25f);
    if (MonsterTactics::Roll(50)) {
        t.Shot(eAnimClipType::Atk_3, t.HealthAtMost(50.0f) ? "M20004G" : "M20004A", {1.0f});
    } else {
        // Sixteen shots, 0.05 apart, from 0.75 to 1.5.
        t.Shot(eAnimClipType::Atk_2, "M20004C", MonsterTactics::Events(0.75f, 1.5f, 0.05f));
    }
}

void Monster_Battle_B_Wyvern::ResetBehaviour() {
    StartAction_Count = 0;
    Fire4_Count = 0;
}

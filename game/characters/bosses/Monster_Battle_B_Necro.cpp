/*
 * Queues one batch of steps per battle call: a summons or curse barrage when RaiseAndBarrage takes
 * the call, otherwise the next step of a cycle of two bolts and a storm. Health picks only the
 * clip and pattern within that cycle, not its order. The counters on the boss carry the cycle from
 * call to call, and ResetBehaviour starts it over.
 */
#include "characters/bosses/Monster_Battle_B_Necro.h"

#include "characters/bosses/BossTactics.h"

namespace {

// The fight and the demonstration share this shot, so a new time or clip here changes both.
void Raise(const BossTactics& t, std::string_view pattern) { t.Shot(eAnimClipType::Atk_1, pattern, {0.9f}, true); }

// 19 quick curses, then three great ones
std::vector<float> CurseTimes() {
    // 0.05 to 0.95 in steps of 0.05 spans 18 steps and so 19 times; the first great curse follows
    // 1.35 later.
    std::vector<float> events = MonsterTactics::Events(0.05f, 0.95f, 0.05f);
    events.insert(events.end(), {2.3f, 3.6f, 5.0f});
    return events;
}

}  // namespace

void Monster_Battle_B_Necro::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    auto raise = [&] {
        t.Strafe(3.5f);
        t.Pause(0.25f);
        Raise(t, MonsterTactics::Roll(50) ? "M20005E" : "M20005F");
    };
    auto curse = [&] {
        t.Strafe(6.5f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk_2, "M20005B", CurseTimes());
    };
    if (TestMode) {
        t.Pause(2.0f);
        Raise(t, "M20005E");
        t.Pause(2.0f);
        Raise(t, "M20005F");
        return;
    }
    if (!t.RangedNear(d)) return;
    // above half its health it fights with its green bolts, below with its darker ones
    const bool upper = t.HealthIn(50.0f, 100.0f);
    if (t.RaiseAndBarrage(Summon_Count, Fire_3_Count, raise, curse)) return;
    // With Fire_1_Count at 0 and 1 it fires a bolt; at 2 comes the storm, which sets it back.
    if (Fire_1_Count < 2) {
        t.Strafe(2.0f);
        t.Pause(0.25f);
        if (upper) {
            t.Shot(eAnimClipType::Atk, "M20005", {0.5f}, true);
        } else {
            t.Shot(eAnimClipType::Atk, t.Main(), {0.5f}, true);
        }
        ++Fire_1_Count;
    } else {
        t.Strafe(3.0f);
        t.Pause(0.25f);
        if (upper) {
            t.Shot(eAnimClipType::Atk_3, "M20005A", MonsterTactics::Events(0.4f, 1.9f, 0.15f));
        } else {
            t.Shot(eAnimClipType::Atk_4, "M20005C", MonsterTactics::Events(0.6f, 2.3f, 0.1f));
        }
        Fire_1_Count = 0;
    }
}

void Monster_Battle_B_Necro::ResetBehaviour() {
    Fire_3_Count = 0;
    Fire_1_Count = 0;
    Summon_Count = 0;
}

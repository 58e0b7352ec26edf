/*
 * Picks one attack and a pause per battle call by testing phases in a fixed order: the opening,
 * the half-health storm, the sweeps, then ordinary attacks. Each phase returns once queued, so a
 * later test is reached only when the earlier ones are spent or not yet due. The counters keep
 * spent phases from repeating until ResetBehaviour zeroes them.
 */
#include "characters/bosses/Monster_Battle_B_RedDragon.h"

#include "characters/bosses/BossTactics.h"

// It never walks and has no guard: it only fills its queue and is asked again once it is empty.
void Monster_Battle_B_RedDragon::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)d;
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    if (StartAction_Count == 0) {
        t.Shot(eAnimClipType::Atk_5, "M20007E", {1.4f});
        t.Pause(1.0f);
        StartAction_Count = 1;
        return;
    }
    if (t.HealthAtMost(50.0f) && SPFire_1_Count == 0) {
        t.Shot(eAnimClipType::Victory, "M20007G", MonsterTactics::Events(2.0f, 2.8f, 0.2f));
        t.Pause(15.5f);
        ++SPFire_1_Count;
        return;
    }
    // A fall from full health straight to 20 % is paid off over three calls: the storm above, then
    // this branch with SPFire_2_Count at 0 and again at 1.
    if ((t.HealthAtMost(75.0f) && SPFire_2_Count == 0) || (t.HealthAtMost(25.0f) && SPFire_2_Count == 1)) {
        t.Shot(eAnimClipType::Atk_5, "M20007H", MonsterTactics::Events(1.4f, 6.0f, 0.2f));
        t.Pause(3.5f);
        ++SPFire_2_Count;
        return;
    }
    // The tracking shot needs at least two ordinary attacks since the last one, and then a 30 %
    // roll on each call.
    if (!MonsterTactics::Roll(30) || BaseFire_Count <= 1) {
        Rand_1 = MonsterTactics::Pick(3);
        if (t.HealthIn(50.0f, 100.0f)) {
            if (Rand_1 == 0) {
                t.Shot(eAnimClipType::Atk_1, "M20007A", {0.65f});
            } else if (Rand_1 == 1) {
                t.Shot(eAnimClipType::Atk_2, "M20007B", {0.65f});
            } else {
                t.Shot(eAnimClipType::Atk_4, "M20007D", {1.1f});
            }
        } else if (Rand_1 == 1) {
            t.Shot(eAnimClipType::Atk, "M20007", {0.65f});
        } else if (Rand_1 == 0) {
            t.Shot(eAnimClipType::Atk_4, "M20007F", {1.1f});
        }
        t.Pause(0.5f);
        ++BaseFire_Count;
        return;
    }
    t.Shot(eAnimClipType::Atk_3, "M20007C", MonsterTactics::Events(1.1f, 2.3f, 0.1f)).SetTracking(true);
    t.Pause(1.0f);
    BaseFire_Count = 0;
}

void Monster_Battle_B_RedDragon::ResetBehaviour() {
    Rand_1 = 0;
    StartAction_Count = 0;
    BaseFire_Count = 0;
    SPFire_1_Count = 0;
    SPFire_2_Count = 0;
}

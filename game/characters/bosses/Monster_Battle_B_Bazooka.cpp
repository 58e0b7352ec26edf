/*
 * Chooses one rocket sequence per call from health, two counters and coin tosses. The phase move
 * is tested first, then the plain shot, then the two cluster shots. ResetBehaviour must run
 * between lives, or the phase move stays spent.
 */
#include "characters/bosses/Monster_Battle_B_Bazooka.h"

#include "characters/bosses/BossTactics.h"

namespace {

// the carpet of rockets after the cluster shot
void Carpet(const BossTactics& t) { t.Shots(5, eAnimClipType::Atk, "M21009D", {0.01f}); }

}  // namespace

void Monster_Battle_B_Bazooka::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    // The demonstration returns before the range check and leaves the counters alone.
    if (TestMode) {
        t.PauseLine(0.5f, 2.075f);
        t.Shot(eAnimClipType::Atk_2, "M21009A", {1.575f}).SetTracking(true);
        Carpet(t);
        t.Pause(1.5f);
        t.Shot(eAnimClipType::Atk_2, "M21009B", {1.575f});
        return;
    }
    if (!t.RangedNear(d)) return;
    if (t.HealthAtMost(30.0f) && SPFire_Count == 0) {
        t.Strafe(6.0f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Action_1, "M10014A", {0.0f});
        t.Shot(eAnimClipType::Atk_2, "M21009C", {1.575f});
        t.ReloadStep();
        SPFire_Count = 1;
        return;
    }
    // A count of 0 forces a plain shot without a roll, and both cluster moves set it back to 0, so
    // at least one plain shot separates them. Once the count is above 0, half the calls repeat the
    // plain shot and a quarter go to each cluster move.
    if (BaseFire_Count <= 0 || MonsterTactics::Roll(50)) {
        t.Strafe(3.0f);
        t.PauseLine(1.5f, 1.52f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.01f});
        t.ReloadStep();
        ++BaseFire_Count;
        return;
    }
    if (MonsterTactics::Roll(50)) {
        t.Strafe(6.3f);
        // 2.075 is the 0.5 s pause plus the 1.575 s until the next shot's event; change them
        // together.
        t.PauseLine(0.5f, 2.075f);
        t.Shot(eAnimClipType::Atk_2, "M21009A", {1.575f});
        Carpet(t);
    } else {
        t.Strafe(3.5f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk_2, "M21009B", {1.575f});
    }
    t.ReloadStep();
    BaseFire_Count = 0;
}

void Monster_Battle_B_Bazooka::ResetBehaviour() {
    BaseFire_Count = 0;
    SPFire_Count = 0;
}

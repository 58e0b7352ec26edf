/*
 * Alternates runs of plain shots with one of two specials. BaseFire_Count carries the run from
 * call to call, and a special clears it.
 */
#include "characters/bosses/Monster_Battle_B_Cactus.h"

#include "characters/bosses/BossTactics.h"

namespace {

void SpineStorm(const BossTactics& t) {
    t.Shot(eAnimClipType::Atk_1, "M21003A", MonsterTactics::Events(0.4f, 1.8f, 0.2f));
}

void NeedleSpread(const BossTactics& t) { t.Shot(eAnimClipType::Atk_2, "M21003B", {1.7f}); }

}  // namespace

void Monster_Battle_B_Cactus::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    if (TestMode) {
        t.Shot(eAnimClipType::Atk, t.Main(), {0.28f});
        t.Pause(2.0f);
        SpineStorm(t);
        t.Pause(2.0f);
        NeedleSpread(t);
        t.Pause(2.0f);
        return;
    }
    if (!t.RangedNear(d)) return;
    // The first two calls always shoot, taking the count from 0 to 2; from the third on it is a
    // coin toss between another shot and a special.
    if (BaseFire_Count <= 1 || MonsterTactics::Roll(50)) {
        t.Strafe(1.75f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.28f});
        ++BaseFire_Count;
        return;
    }
    t.Strafe(5.0f);
    t.Pause(0.25f);
    // Rand_1 is drawn right before it is read, so no earlier value affects the choice.
    Rand_1 = MonsterTactics::Pick(2);
    if (Rand_1 == 1) {
        NeedleSpread(t);
    } else {
        SpineStorm(t);
    }
    BaseFire_Count = 0;
}

void Monster_Battle_B_Cactus::ResetBehaviour() {
    BaseFire_Count = 0;
    Rand_1 = 0;
}

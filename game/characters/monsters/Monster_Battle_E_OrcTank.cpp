/*
 * Plays one fixed chain of attacks in each call that is near enough to fight. Chance enters only
 * through the opening move, and no counter is kept between calls.
 */
#include "characters/monsters/Monster_Battle_E_OrcTank.h"

#include "engine/base/Random.h"

void Monster_Battle_E_OrcTank::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (TestMode) {
        t.Pause(1.0f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.1f});
        t.Pause(1.0f);
        // The demonstration stomps use kNone and fire nothing, while those of the fight fire
        // M30061C.
        t.Fitted(3, eAnimClipType::Fall_End, 0.4f, t.Pattern(MonsterTactics::kNone), 0.1f, true);
        t.Shot(eAnimClipType::Atk_1, "M30061A", {0.525f});
        return;
    }
    if (!t.RangedNear(d)) return;
    // At most 15 degrees to either side, so this move is more of an advance than the 25 to 50
    // degree strafe other ranged monsters use.
    t.Turned(-15.0f, 15.0f, engine::Random::Range(3.0f, 4.0f), 4.0f);
    t.Pause(0.25f);
    t.Shot(eAnimClipType::Atk, t.Main(), {0.1f});
    t.Pause(0.25f);
    t.Shot(eAnimClipType::Atk, t.Main(), {0.1f});
    t.Pause(0.5f);
    // Three steps of 0.4 take 1.2 in all, each firing 0.1 into its own step.
    t.Fitted(3, eAnimClipType::Fall_End, 0.4f, t.Pattern("M30061C"), 0.1f, true);
    t.Shot(eAnimClipType::Atk_1, "M30061A", {0.525f});
}

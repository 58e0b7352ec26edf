/*
 * Cycles between a long cannon sequence and a single throw, steered by BaseFire_Count alone.
 * Health plays no part, and a call plays either the sequence or the throw.
 */
#include "characters/bosses/Monster_Battle_B_Destroyer.h"

#include "characters/bosses/BossTactics.h"

void Monster_Battle_B_Destroyer::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    if (TestMode) {
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.08f});
        t.Pause(0.5f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.08f});
        t.Pause(0.5f);
        t.Shot(eAnimClipType::Reload, MonsterTactics::kNone, {0.0f});
        t.Shot(eAnimClipType::Atk, "M21008A", {0.08f});
        t.Pause(1.0f);
        t.Shot(eAnimClipType::Throw, "M21008B", {0.3f}, true);
        return;
    }
    if (!t.RangedNear(d)) return;
    // Tested ahead of the sequence, so the throw takes a call of its own. From the starting 1, one
    // sequence makes 2 and the next call throws and sets 0; after that it takes two sequences to
    // get back to 2.
    if (BaseFire_Count > 1) {
        t.Strafe(1.75f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Throw, "M21008B", {0.3f}, true);
        BaseFire_Count = 0;
        return;
    }
    t.Strafe(5.5f);
    t.Pause(0.25f);
    t.Shot(eAnimClipType::Atk, t.Main(), {0.08f});
    t.Pause(1.0f);
    t.Shot(eAnimClipType::Atk, t.Main(), {0.08f});
    t.Pause(1.0f);
    t.ReloadStep();
    // Follows the reload with no pause, unlike the two main shots before it, which are each
    // followed by a second's wait.
    t.Shot(eAnimClipType::Atk, "M21008A", {0.08f});
    ++BaseFire_Count;
}

// starting at 1, a fresh boss fires one sequence and then throws after every second one
void Monster_Battle_B_Destroyer::ResetBehaviour() { BaseFire_Count = 1; }

/*
 * Mixes single aimed rockets with a barrage that needs at least one rocket before it, counted in
 * BaseFire_Count. Test mode plays a fixed sequence and skips the fight.
 */
#include "characters/monsters/Monster_Battle_E_Bazooka.h"

void Monster_Battle_E_Bazooka::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (TestMode) {
        t.Pause(1.5f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.08f});
        t.Pause(1.5f);
        t.Shot(eAnimClipType::Atk, "M30081A", {0.08f});
        t.Shot(eAnimClipType::Action_1, MonsterTactics::kNone, {0.0f});
        return;
    }
    if (!t.RangedNear(d)) return;
    // The count is tested first, so the roll is drawn only when a rocket has been fired since the
    // last barrage.
    if (BaseFire_Count > 0 && MonsterTactics::Roll(50)) {
        t.Strafe(3.5f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk_2, "M30081A", {1.575f});
        t.ReloadStep();
        // Back at 0, the next fighting call has to fire a rocket, so two barrages never follow
        // each other.
        BaseFire_Count = 0;
    } else {
        t.Strafe(3.0f);
        t.PauseLine(1.5f, 1.58f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.01f});
        t.ReloadStep();
        ++BaseFire_Count;
    }
}

void Monster_Battle_E_Bazooka::ResetBehaviour() {
    BaseFire_Count = 0;
}

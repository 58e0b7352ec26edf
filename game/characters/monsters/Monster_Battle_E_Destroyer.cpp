/*
 * Fires pairs of cannon shots and, once a pair has been fired, throws a mine on half of the
 * fighting calls. Test mode plays a fixed sequence instead.
 */
#include "characters/monsters/Monster_Battle_E_Destroyer.h"

void Monster_Battle_E_Destroyer::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    if (TestMode) {
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.08f});
        t.Pause(1.0f);
        // The demonstration throw has fixedAim set and so is not aimed; the throw in the fight
        // below is.
        t.Shot(eAnimClipType::Throw, "M30071A", {0.3f}, true);
        return;
    }
    if (!t.RangedNear(d)) return;
    // The roll comes before the count, so it is drawn even when BaseFire_Count is 0 and the throw
    // can't be chosen.
    if (MonsterTactics::Roll(50) && BaseFire_Count > 0) {
        t.Strafe(1.75f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Throw, "M30071A", {0.3f});
        BaseFire_Count = 0;
    } else {
        t.Strafe(3.5f);
        t.Pause(0.25f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.08f});
        t.Pause(0.75f);
        t.Shot(eAnimClipType::Atk, t.Main(), {0.08f});
        t.ReloadStep();
        ++BaseFire_Count;
    }
}

void Monster_Battle_E_Destroyer::ResetBehaviour() {
    BaseFire_Count = 0;
}

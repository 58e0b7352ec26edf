/*
 * Picks by distance between striking and closing in. Strikes count up in MainFire_Count, which
 * makes a special ever more likely until one is played and clears it. No ranged check comes first,
 * so each call outside the demonstration either strikes or advances.
 */
#include "characters/bosses/Monster_Battle_B_ColaOgre.h"

#include "characters/bosses/BossTactics.h"
#include "engine/base/Random.h"

void Monster_Battle_B_ColaOgre::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    if (TestMode) {
        t.Pause(2.0f);
        t.Shot(eAnimClipType::Atk_3, "M21006C", {0.0f});
        return;
    }
    if (MonsterTactics::In(d, 0.0f, 6.0f)) {
        // From 4 outwards it adds an approach before the blow, 0.25 at d = 4 and 1.25 at d = 5;
        // nearer than that it strikes at once.
        if (d >= 4.0f) t.Turned(-50.0f, 50.0f, d - 3.75f);
        // from the second blow on a special is even odds, from the third it is sure
        if (engine::Random::Range(1, 3) < MainFire_Count) {
            if (MonsterTactics::Roll(50)) {
                t.Shot(eAnimClipType::Atk_1, "M21006A", {0.175f});
            } else {
                t.Shot(eAnimClipType::Atk_2, "M21006B", {1.25f}).SetTracking(true);
            }
            MainFire_Count = 0;
        } else {
            t.Shot(eAnimClipType::Atk, t.Main(), {0.433f}).SetTracking(true);
            // The draw above is 1 or 2. Counts 0 and 1 are never above it, 2 beats only a 1, and 3
            // beats both, so at most three plain blows come in a row.
            ++MainFire_Count;
        }
        t.Pause(1.5f);
    } else if (MonsterTactics::In(TargetLen, 6.0f, 10.0f)) {
        t.Turned(-15.0f, 15.0f, d - 4.0f);
    } else {
        t.Turned(-30.0f, 30.0f, d - 8.0f);
    }
}

void Monster_Battle_B_ColaOgre::ResetBehaviour() { MainFire_Count = 0; }

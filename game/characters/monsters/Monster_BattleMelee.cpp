/*
 * Melee fighter that attacks at close range and closes in from the middle band, now and then with
 * a special queued behind the move.
 */
#include "characters/monsters/Monster_BattleMelee.h"

void Monster_BattleMelee::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    MonsterTactics t(*this);
    t.Melee(d, [&] { Atk(false); }, [&] {
        if (MonsterTactics::Roll(10)) {
            t.CloseIn(d, 0.9f);
            // Both clips carry kNone, so this part plays them and fires nothing.
            t.Shot(eAnimClipType::Stun, MonsterTactics::kNone, {0.0f});
            t.Shot(eAnimClipType::Fire_Run_Dmg, MonsterTactics::kNone, {0.0f});
        } else {
            t.CloseIn(d);
        }
    });
}

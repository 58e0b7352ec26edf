/*
 * Melee fighter whose middle band picks between a dash, a charge on a cool-down and plain closing
 * in.
 */
#include "characters/monsters/Monster_BattleMelee_DashAtk.h"

void Monster_BattleMelee_DashAtk::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetDir;
    MonsterTactics t(*this);
    t.Melee(d, [&] { Atk(false); }, [&] {
        if (MonsterTactics::Roll(10)) {
            DashAtk(targetPos);
        } else if (MonsterTactics::CoolDown(Action_Count, 10, 7)) {
            // With the counter at 0 this is reached on 9 % of middle-band calls: 90 % miss the
            // dash, 10 % of those pass here. A call that dashes leaves the counter as it is.
            t.CloseIn(d, 1.667f);
            t.Shot(eAnimClipType::Action_1, "M10002A", {0.0f});
        } else {
            t.CloseIn(d);
        }
    });
}

void Monster_BattleMelee_DashAtk::ResetBehaviour() {
    Action_Count = 0;
}

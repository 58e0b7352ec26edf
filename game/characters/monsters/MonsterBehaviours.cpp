/*
 * Ties behaviour names to classes: each Add call registers a pooled template that gives a
 * character its common parts and then its own class. Names lists the same behaviours for callers
 * that want the names without building anything. Set-up from a monster row is separate: it hangs
 * on the class name "EnemyChar", not on the behaviour, so it is registered once. A new behaviour
 * needs an include, an Add line and an entry in Names.
 */
#include "characters/monsters/MonsterBehaviours.h"

#include <array>
#include <string>

#include "characters/EnemyChar.h"
#include "characters/monsters/Monster_AI_Example.h"
#include "characters/monsters/Monster_BattleMelee.h"
#include "characters/monsters/Monster_BattleMelee_DashAtk.h"
#include "characters/monsters/Monster_BattleMelee_U.h"
#include "characters/monsters/Monster_BattleRange.h"
#include "characters/monsters/Monster_BattleRange_Reload.h"
#include "characters/monsters/Monster_BattleRange_Reload_U.h"
#include "characters/monsters/Monster_BattleRange_Sniper.h"
#include "characters/monsters/Monster_BattleRange_Sniper_U.h"
#include "characters/monsters/Monster_Battle_E_Bazooka.h"
#include "characters/monsters/Monster_Battle_E_Destroyer.h"
#include "characters/monsters/Monster_Battle_E_Goblin.h"
#include "characters/monsters/Monster_Battle_E_Gunner.h"
#include "characters/monsters/Monster_Battle_E_OrcTank.h"
#include "characters/monsters/Monster_Battle_E_Radio.h"
#include "characters/monsters/Monster_Battle_E_Supply.h"
#include "characters/monsters/Monster_Battle_E_Yeti.h"
#include "characters/monsters/Monster_Battle_N_Bazooka.h"
#include "characters/monsters/Monster_Battle_N_Bazooka_U.h"
#include "characters/monsters/Monster_Battle_N_Boar.h"
#include "characters/monsters/Monster_Battle_N_BoarBomb.h"
#include "characters/monsters/Monster_Battle_N_Butcher.h"
#include "characters/monsters/Monster_Battle_N_Butcher_U.h"
#include "characters/monsters/Monster_Battle_N_Cactus.h"
#include "characters/monsters/Monster_Battle_N_ColaOgre.h"
#include "characters/monsters/Monster_Battle_N_ColaOgre_U.h"
#include "characters/monsters/Monster_Battle_N_Destroyer.h"
#include "characters/monsters/Monster_Battle_N_Goblin.h"
#include "characters/monsters/Monster_Battle_N_Gunner.h"
#include "characters/monsters/Monster_Battle_N_Gunner_U.h"
#include "characters/monsters/Monster_Battle_N_Ice.h"
#include "characters/monsters/Monster_Battle_N_Mushroom.h"
#include "characters/monsters/Monster_Battle_N_Radio.h"
#include "characters/monsters/Monster_Battle_N_RemoteBomb.h"
#include "characters/monsters/Monster_Battle_N_RemoteBomb_B.h"
#include "characters/monsters/Monster_Battle_N_Supply.h"
#include "characters/monsters/Monster_Battle_N_Yeti.h"
#include "characters/monsters/Monster_Dummy.h"
#include "characters/monsters/Monster_Idle.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "world/BulletCollider.h"
#include "world/MobBuilders.h"

// addClass is a plain function pointer, so Add can pass its lambda only because that captures
// nothing; the class is baked in by the template parameter. The pointer is copied into the stored
// builder, while behaviour is read only during this call to form the name. addClass is called
// without a test and must not be null.
void MonsterBehaviours::RegisterTemplate(std::string_view behaviour, void (*addClass)(engine::GameObject& root)) {
    engine::Resources::RegisterTemplate(EnemyChar::TemplateName(behaviour), [addClass](engine::GameObject& root) {
        // the tag the projectile receiver takes hits for, and kill credit goes by
        root.SetTag("char");
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<BulletCollider>();
        // Added last, so the behaviour's class joins a root that already has its tag, sorting
        // group and bullet receiver.
        addClass(root);
    });
}

// The span points into a static array of string literals, so it stays valid for the whole run and
// callers need not copy it. The entries match the Add lines in Register one for one and in the
// same order, which nothing checks.
std::span<const std::string_view> MonsterBehaviours::Names() {
    // The size is written by hand: one name more than 39 fails to compile, while one fewer leaves
    // an empty name at the end.
    static constexpr std::array<std::string_view, 39> kNames{
        "BattleMelee",
        "BattleMelee_U",
        "BattleMelee_DashAtk",
        "BattleRange",
        "BattleRange_Reload",
        "BattleRange_Reload_U",
        "BattleRange_Sniper",
        "BattleRange_Sniper_U",
        "Dummy",
        "Idle",
        "AI_Example",
        "Battle_N_Boar",
        "Battle_N_BoarBomb",
        "Battle_N_RemoteBomb",
        "Battle_N_RemoteBomb_B",
        "Battle_N_Butcher",
        "Battle_N_Butcher_U",
        "Battle_N_ColaOgre",
        "Battle_N_ColaOgre_U",
        "Battle_N_Yeti",
        "Battle_N_Mushroom",
        "Battle_N_Gunner_U",
        "Battle_N_Gunner",
        "Battle_N_Bazooka",
        "Battle_N_Bazooka_U",
        "Battle_N_Supply",
        "Battle_N_Cactus",
        "Battle_N_Destroyer",
        "Battle_N_Goblin",
        "Battle_N_Ice",
        "Battle_N_Radio",
        "Battle_E_Goblin",
        "Battle_E_Gunner",
        "Battle_E_Bazooka",
        "Battle_E_Destroyer",
        "Battle_E_OrcTank",
        "Battle_E_Supply",
        "Battle_E_Radio",
        "Battle_E_Yeti"};
    return kNames;
}

// Nothing ties a string to its class: a wrong pair compiles and gives that name another class's
// behaviour. Each string equals the class name without its Monster_ prefix, as with
// Monster_Battle_N_Boar and Battle_N_Boar.
void MonsterBehaviours::Register() {
    Add<Monster_BattleMelee>("BattleMelee");
    Add<Monster_BattleMelee_U>("BattleMelee_U");
    Add<Monster_BattleMelee_DashAtk>("BattleMelee_DashAtk");
    Add<Monster_BattleRange>("BattleRange");
    Add<Monster_BattleRange_Reload>("BattleRange_Reload");
    Add<Monster_BattleRange_Reload_U>("BattleRange_Reload_U");
    Add<Monster_BattleRange_Sniper>("BattleRange_Sniper");
    Add<Monster_BattleRange_Sniper_U>("BattleRange_Sniper_U");
    Add<Monster_Dummy>("Dummy");
    Add<Monster_Idle>("Idle");
    Add<Monster_AI_Example>("AI_Example");
    // The normal monsters start here, and the elites follow from Battle_E_Goblin on, the same
    // grouping as in Names.
    Add<Monster_Battle_N_Boar>("Battle_N_Boar");
    Add<Monster_Battle_N_BoarBomb>("Battle_N_BoarBomb");
    Add<Monster_Battle_N_RemoteBomb>("Battle_N_RemoteBomb");
    Add<Monster_Battle_N_RemoteBomb_B>("Battle_N_RemoteBomb_B");
    Add<Monster_Battle_N_Butcher>("Battle_N_Butcher");
    Add<Monster_Battle_N_Butcher_U>("Battle_N_Butcher_U");
    Add<Monster_Battle_N_ColaOgre>("Battle_N_ColaOgre");
    Add<Monster_Battle_N_ColaOgre_U>("Battle_N_ColaOgre_U");
    Add<Monster_Battle_N_Yeti>("Battle_N_Yeti");
    Add<Monster_Battle_N_Mushroom>("Battle_N_Mushroom");
    Add<Monster_Battle_N_Gunner_U>("Battle_N_Gunner_U");
    Add<Monster_Battle_N_Gunner>("Battle_N_Gunner");
    Add<Monster_Battle_N_Bazooka>("Battle_N_Bazooka");
    Add<Monster_Battle_N_Bazooka_U>("Battle_N_Bazooka_U");
    Add<Monster_Battle_N_Supply>("Battle_N_Supply");
    Add<Monster_Battle_N_Cactus>("Battle_N_Cactus");
    Add<Monster_Battle_N_Destroyer>("Battle_N_Destroyer");
    Add<Monster_Battle_N_Goblin>("Battle_N_Goblin");
    Add<Monster_Battle_N_Ice>("Battle_N_Ice");
    Add<Monster_Battle_N_Radio>("Battle_N_Radio");
    Add<Monster_Battle_E_Goblin>("Battle_E_Goblin");
    Add<Monster_Battle_E_Gunner>("Battle_E_Gunner");
    Add<Monster_Battle_E_Bazooka>("Battle_E_Bazooka");
    Add<Monster_Battle_E_Destroyer>("Battle_E_Destroyer");
    Add<Monster_Battle_E_OrcTank>("Battle_E_OrcTank");
    Add<Monster_Battle_E_Supply>("Battle_E_Supply");
    Add<Monster_Battle_E_Radio>("Battle_E_Radio");
    Add<Monster_Battle_E_Yeti>("Battle_E_Yeti");
    MobBuilders::RegisterClass("EnemyChar", [](BaseChar& c, const MonsterInfo& row, int level) {
        // A pointer cast yields null for another type, where a reference cast would throw, so the
        // fallback below can be reached.
        if (auto* enemy = dynamic_cast<EnemyChar*>(&c)) {
            // The position is read from the character itself, so whoever places it must do so
            // before this runs.
            enemy->SetByData(row, level, c.Trans->position());
        } else {
            MobBuilders::SetUpFromRow(c, row, level);
        }
    });
}

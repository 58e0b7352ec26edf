/*
 * Ties sixteen behaviour names to the boss classes that carry them. Register hands a class and its
 * name to MonsterBehaviours::Add, and Names returns the same sixteen strings as a view. The two
 * lists are written out separately in the same order, and nothing in the code checks one against
 * the other, so a new or renamed boss has to be entered in both.
 */
#include "characters/bosses/BossBehaviours.h"

#include <array>

#include "characters/bosses/Monster_Battle_B_Bazooka.h"
#include "characters/bosses/Monster_Battle_B_Cactus.h"
#include "characters/bosses/Monster_Battle_B_ColaOgre.h"
#include "characters/bosses/Monster_Battle_B_Destroyer.h"
#include "characters/bosses/Monster_Battle_B_General.h"
#include "characters/bosses/Monster_Battle_B_General_1.h"
#include "characters/bosses/Monster_Battle_B_HeavyG.h"
#include "characters/bosses/Monster_Battle_B_HeavyG_1.h"
#include "characters/bosses/Monster_Battle_B_Ice.h"
#include "characters/bosses/Monster_Battle_B_LichKing.h"
#include "characters/bosses/Monster_Battle_B_Mushroom.h"
#include "characters/bosses/Monster_Battle_B_Necro.h"
#include "characters/bosses/Monster_Battle_B_OrcLord.h"
#include "characters/bosses/Monster_Battle_B_RedDragon.h"
#include "characters/bosses/Monster_Battle_B_Supply.h"
#include "characters/bosses/Monster_Battle_B_Wyvern.h"
#include "characters/monsters/MonsterBehaviours.h"

// The array is static, so the returned span stays valid after the call and callers may keep it
// without copying the strings.
std::span<const std::string_view> BossBehaviours::Names() {
    // The size is fixed by hand: a seventeenth name without raising 16 fails to compile, while
    // raising it without adding a name leaves an empty entry at the end.
    static constexpr std::array<std::string_view, 16> kNames{
        "Battle_B_Bazooka",  "Battle_B_Cactus",  "Battle_B_ColaOgre", "Battle_B_Destroyer",
        "Battle_B_General",  "Battle_B_General_1", "Battle_B_HeavyG", "Battle_B_HeavyG_1",
        "Battle_B_LichKing", "Battle_B_OrcLord", "Battle_B_Mushroom", "Battle_B_Necro",
        "Battle_B_Supply",   "Battle_B_Ice",     "Battle_B_RedDragon", "Battle_B_Wyvern"};
    return kNames;
}

// The template argument picks the class and the string picks the name it is found by. A mismatched
// pair still compiles, so check both halves when copying a line.
void BossBehaviours::Register() {
    MonsterBehaviours::Add<Monster_Battle_B_Bazooka>("Battle_B_Bazooka");
    MonsterBehaviours::Add<Monster_Battle_B_Cactus>("Battle_B_Cactus");
    MonsterBehaviours::Add<Monster_Battle_B_ColaOgre>("Battle_B_ColaOgre");
    MonsterBehaviours::Add<Monster_Battle_B_Destroyer>("Battle_B_Destroyer");
    MonsterBehaviours::Add<Monster_Battle_B_General>("Battle_B_General");
    MonsterBehaviours::Add<Monster_Battle_B_General_1>("Battle_B_General_1");
    MonsterBehaviours::Add<Monster_Battle_B_HeavyG>("Battle_B_HeavyG");
    MonsterBehaviours::Add<Monster_Battle_B_HeavyG_1>("Battle_B_HeavyG_1");
    MonsterBehaviours::Add<Monster_Battle_B_LichKing>("Battle_B_LichKing");
    MonsterBehaviours::Add<Monster_Battle_B_OrcLord>("Battle_B_OrcLord");
    MonsterBehaviours::Add<Monster_Battle_B_Mushroom>("Battle_B_Mushroom");
    MonsterBehaviours::Add<Monster_Battle_B_Necro>("Battle_B_Necro");
    MonsterBehaviours::Add<Monster_Battle_B_Supply>("Battle_B_Supply");
    MonsterBehaviours::Add<Monster_Battle_B_Ice>("Battle_B_Ice");
    MonsterBehaviours::Add<Monster_Battle_B_RedDragon>("Battle_B_RedDragon");
    MonsterBehaviours::Add<Monster_Battle_B_Wyvern>("Battle_B_Wyvern");
}

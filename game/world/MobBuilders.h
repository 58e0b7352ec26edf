#pragma once
// MobBuilders: how monsters are set up from their rows once the character registry has made
// them. GameUtil::CreateMob makes the character of a row's class through the registry
// (CharManager: "EnemyChar", "PetChar" and "BarrierChar" from the template "Monster_<behaviour>",
// "ObjectChar" and "BoxChar" from the template of the class), then sets it up once: with the
// set-up its class registered here, or the common one (SetUpFromRow) when the class registered
// none; a set-up registered under the row's behaviour name runs after it, for what that
// behaviour adds.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/StringHash.h"

class BaseChar;
class MonsterInfo;

class MobBuilders {
public:
    using SetUp = std::function<void(BaseChar& c, const MonsterInfo& row, int level)>;

    static void RegisterClass(std::string charClass, SetUp setUp);
    static void RegisterBehaviour(std::string behaviour, SetUp setUp);
    // none when nothing is registered under the name
    static const SetUp* FindClass(std::string_view charClass);
    static const SetUp* FindBehaviour(std::string_view behaviour);
    static void Clear();

    // The common set-up: the stat block of the row at the level (its level row when the table
    // has one), the look row, the level, SetByData, then the row's weapon.
    static void SetUpFromRow(BaseChar& c, const MonsterInfo& row, int level);

private:
    using Map = std::unordered_map<std::string, SetUp, engine::StringHash, std::equal_to<>>;
    static Map& Classes();
    static Map& Behaviours();
};

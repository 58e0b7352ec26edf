#pragma once
// MobBuilders: how monsters are made from their rows. The character classes register a
// builder per character class ("ObjectChar", "BoxChar") and the monster behaviours one per
// behaviour name ("Monster_Melee"'s behaviour "Melee", the pets' and barriers' behaviours);
// GameUtil::CreateMob picks the builder of a row. A builder places the character at pos, sets
// it up from its row at the level and, for behaviour-driven characters, sets whether its
// per-frame behaviour runs; it answers none when it cannot make one.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/StringHash.h"
#include "engine/base/Vector3.h"

class BaseObject;
class MonsterInfo;

class MobBuilders {
public:
    using Builder = std::function<BaseObject*(const MonsterInfo& row, int level, const engine::Vector3& pos, bool isUpdate)>;

    static void RegisterClass(std::string charClass, Builder builder);
    static void RegisterBehaviour(std::string behaviour, Builder builder);
    // none when nothing is registered under the name
    static const Builder* FindClass(std::string_view charClass);
    static const Builder* FindBehaviour(std::string_view behaviour);
    static void Clear();

private:
    using Map = std::unordered_map<std::string, Builder, engine::StringHash, std::equal_to<>>;
    static Map& Classes();
    static Map& Behaviours();
};

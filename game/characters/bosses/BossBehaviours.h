#pragma once
// BossBehaviours: the sixteen boss behaviours, each with its pooled template
// "Monster_<behaviour>" carrying its class, registered beside the monsters'
// (MonsterBehaviours). Registering again replaces the templates of those names.

#include <span>
#include <string_view>

class BossBehaviours {
public:
    static void Register();
    // the behaviour names of the bosses, in the order of their eMonsterAI values
    static std::span<const std::string_view> Names();
};

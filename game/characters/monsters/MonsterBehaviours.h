#pragma once
// MonsterBehaviours: the monster behaviours of the game, each with its pooled template
// "Monster_<behaviour>" carrying its class, and the set-up of the class "EnemyChar" with the
// monster builders: an enemy is set up from its row at its place (EnemyChar::SetByData).
// Registering again replaces the templates of those names.

#include <span>
#include <string_view>

class MonsterBehaviours {
public:
    static void Register();
    // the behaviour names that have a class: generic, normal, then elite
    static std::span<const std::string_view> Names();
};

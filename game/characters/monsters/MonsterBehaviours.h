#pragma once
// MonsterBehaviours: the monster behaviours of the game, each with its pooled template
// "Monster_<behaviour>" carrying its class, and the set-up of the class "EnemyChar" with the
// monster builders: an enemy is set up from its row at its place (EnemyChar::SetByData).
// Registering again replaces the templates of those names.

#include <span>
#include <string_view>

#include "engine/object/GameObject.h"

class MonsterBehaviours {
public:
    static void Register();
    // the pooled template "Monster_<behaviour>": a sorting group, the bullet receiver and the
    // behaviour's class
    static void RegisterTemplate(std::string_view behaviour, void (*addClass)(engine::GameObject& root));
    template <typename Behaviour>
    static void Add(std::string_view behaviour) {
        RegisterTemplate(behaviour, [](engine::GameObject& root) { root.AddComponent<Behaviour>(); });
    }
    // the behaviour names that have a class: generic, normal, then elite
    static std::span<const std::string_view> Names();
};

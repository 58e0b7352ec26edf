#pragma once
// The templates of the two pool holders, "Prefab/Pool_World" and "Prefab/Pool_Lobby": one
// object with the pool and its holder, and the list of pooled templates each scene copies
// when it starts. A pooled template is registered under its class name; the lists name
// templates and how many copies to make.

#include <span>
#include <string_view>

struct PoolEntry {
    std::string_view Category;
    std::string_view Template;  // the registered template's path, its class name
    int Count = 1;
};

// The shipped lists (see PoolTemplates.cpp).
std::span<const PoolEntry> WorldPoolEntries();
std::span<const PoolEntry> LobbyPoolEntries();

// Registers both holder templates with the given lists (the shipped ones by default).
void RegisterPoolTemplates(std::span<const PoolEntry> world = WorldPoolEntries(),
                           std::span<const PoolEntry> lobby = LobbyPoolEntries());

#pragma once
// The names of every window the game can open, grouped by the scene that mainly uses
// them. Groups only order the table: every name can be found in every scene. A window
// class that is not listed here can never be found by the window manager.

#include <array>
#include <span>
#include <string_view>

class WindowType {
public:
    struct Group {
        std::string_view Name;
        std::span<const std::string_view> Windows;
    };

    static std::span<const Group> WinGroups();
    static int Count();
};

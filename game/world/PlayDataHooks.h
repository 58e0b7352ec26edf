#pragma once
// Where the run state reaches the battle's player character, windows, system line and live
// chat. Their owners install the hooks when they exist; an empty hook is skipped, so the run
// state works on its own (a missing player character, for instance, skips the EXP option).

#include <functional>
#include <optional>
#include <string>

#include "data/EnumsChar.h"

struct PlayDataHooks {
    // the player character's total of an option; none while there is no player character
    static inline std::function<std::optional<float>(eOptionType)> MainCharOption;
    // a kill that reached the chain minimum: the system line and the live chat show it
    static inline std::function<void(int count, bool crit, bool grenade)> ChainKill;
    // the chain's bonus experience was paid
    static inline std::function<void(int exp)> BonusExp;
    // the run level rose from oldLevel to newLevel: character, dragon, dialogs, sound, the
    // control window's stat-up offer and the live chat follow
    static inline std::function<void(int oldLevel, int newLevel)> LevelUp;
    // experience changed: the level window refreshes its display
    static inline std::function<void()> ExpChanged;
    // gold was picked up: its text rises over the player character
    static inline std::function<void(int gold)> GoldPicked;
    // a stat-upgrade level changed (or all were reset, with None)
    static inline std::function<void(eOptionType type)> StatLevelChanged;
    // a job upgrade was chosen
    static inline std::function<void(const std::string& upgradeJobID)> JobUpgraded;

    // every hook emptied (tests, and owners leaving together)
    static void Clear() {
        MainCharOption = nullptr;
        ChainKill = nullptr;
        BonusExp = nullptr;
        LevelUp = nullptr;
        ExpChanged = nullptr;
        GoldPicked = nullptr;
        StatLevelChanged = nullptr;
        JobUpgraded = nullptr;
    }
};

#pragma once
// Where the run state reaches the battle's player character, dragon, windows, system line,
// sound and live chat. Each event is an ordered list of listeners (engine/object/ListenerList.h):
// several parts of the battle follow the same event, in the order they were added, and the
// run state works on its own with none (a missing player character, for instance, skips the
// EXP option).
//
// Adding and removing:
//   engine::ListenerHandle h = PlayDataHooks::LevelUp.Add(this, [this](int from, int to) { ... });
//   PlayDataHooks::LevelUp.Remove(h);      // one listener
//   PlayDataHooks::RemoveOwner(this);      // every listener of this owner, on every event
// The run state outlives the stage scenes: a listener that calls into a scene object is added
// with that object as its owner, so it is dropped when the object is destroyed or given back
// to its pool. A listener without an owner stays until it is removed (the run's own parts).
// The order of listeners on one event is the order their owners added them: owners that must
// follow one another add theirs in that order when the battle is set up.

#include <optional>
#include <string>

#include "data/EnumsChar.h"
#include "engine/object/ListenerList.h"

struct PlayDataHooks {
    // The player character's total of an option: each listener adds its part to total (which
    // holds a value once any listener answered); none while nobody answers.
    static inline engine::ListenerList<eOptionType, std::optional<float>&> MainCharOption;
    // MainCharOption's total: none while no player character answers
    static std::optional<float> MainCharTotal(eOptionType type) {
        std::optional<float> total;
        MainCharOption.Call(type, total);
        return total;
    }
    // a kill that reached the chain minimum: the system line and the live chat show it
    static inline engine::ListenerList<int /*count*/, bool /*crit*/, bool /*grenade*/> ChainKill;
    // the chain's bonus experience was paid
    static inline engine::ListenerList<int /*exp*/> BonusExp;
    // the run level rose from oldLevel to newLevel: character, dragon, dialogs, sound, the
    // control window's stat-up offer and the live chat follow
    static inline engine::ListenerList<int /*oldLevel*/, int /*newLevel*/> LevelUp;
    // experience changed: the level window refreshes its display
    static inline engine::ListenerList<> ExpChanged;
    // gold was picked up: its text rises over the player character
    static inline engine::ListenerList<int /*gold*/> GoldPicked;
    // a stat-upgrade level changed (or all were reset, with None)
    static inline engine::ListenerList<eOptionType> StatLevelChanged;
    // a job upgrade was chosen
    static inline engine::ListenerList<const std::string& /*upgradeJobID*/> JobUpgraded;

    // the owner's listeners taken off every event; the number removed
    static int RemoveOwner(const engine::Object* owner) {
        return MainCharOption.RemoveOwner(owner) + ChainKill.RemoveOwner(owner) + BonusExp.RemoveOwner(owner) +
               LevelUp.RemoveOwner(owner) + ExpChanged.RemoveOwner(owner) + GoldPicked.RemoveOwner(owner) +
               StatLevelChanged.RemoveOwner(owner) + JobUpgraded.RemoveOwner(owner);
    }
    // a listener taken off whichever event it listens to; false when none has that handle
    static bool Remove(engine::ListenerHandle handle) {
        return MainCharOption.Remove(handle) || ChainKill.Remove(handle) || BonusExp.Remove(handle) ||
               LevelUp.Remove(handle) || ExpChanged.Remove(handle) || GoldPicked.Remove(handle) ||
               StatLevelChanged.Remove(handle) || JobUpgraded.Remove(handle);
    }
    // every listener of every event taken off (tests, and a run's end)
    static void Clear() {
        MainCharOption.Clear();
        ChainKill.Clear();
        BonusExp.Clear();
        LevelUp.Clear();
        ExpChanged.Clear();
        GoldPicked.Clear();
        StatLevelChanged.Clear();
        JobUpgraded.Clear();
    }
};

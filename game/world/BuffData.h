#pragma once
// One running buff: its row, how long it runs, the options it gives and when it started.

#include <string_view>
#include <vector>

#include "world/OptionData.h"

class BuffInfo;

class BuffData {
public:
    // A buff starting now (game time); Data is null for an unknown buff id.
    static BuffData Create(std::string_view buffID, float duration, std::vector<OptionData> options);

    // Still running: the current game time is at most StartTime + Duration, so a buff of
    // duration 0 runs through the frame it was made in.
    bool IsDuration() const;

    // A row of the buff table: valid while the tables that were current at creation live.
    const BuffInfo* Data = nullptr;
    float Duration = 0.0f;
    std::vector<OptionData> Options;
    float StartTime = 0.0f;
};

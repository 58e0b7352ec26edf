#pragma once
// The player's best results. Each setter keeps the better value and answers true when the
// new one is a record: the larger one, and for the clear time the shorter one (0 = no
// clear yet).

#include <cstdint>

#include "engine/storage/JsonRecord.h"

class UserScoreRecoder {
public:
    int Viewer = 0;
    int Like = 0;
    int Mission = 0;
    float LiveTime = 0.0f;   // seconds
    float ClearTime = 0.0f;  // seconds
    int ClearStage = 0;
    int Level = 0;
    int Kill = 0;
    int Gold = 0;

    bool SetViewer(int value) { return KeepLarger(Viewer, value); }
    bool SetLike(int value) { return KeepLarger(Like, value); }
    bool SetMission(int value) { return KeepLarger(Mission, value); }
    bool SetClearStage(int value) { return KeepLarger(ClearStage, value); }
    bool SetLevel(int value) { return KeepLarger(Level, value); }
    bool SetKill(int value) { return KeepLarger(Kill, value); }
    bool SetGold(int value) { return KeepLarger(Gold, value); }
    bool SetLiveTime(float value) { return KeepLarger(LiveTime, value); }
    // A value not above 0 is no clear time and is ignored.
    bool SetClearTime(float value);
    // The best clear time in whole milliseconds, for the leaderboard.
    std::int64_t GetClearTime() const;

    ONAIR_JSON_FIELDS(Viewer, Like, Mission, LiveTime, ClearTime, ClearStage, Level, Kill, Gold)

private:
    template <typename T>
    static bool KeepLarger(T& stored, T value) {
        if (!(value > stored)) return false;
        stored = value;
        return true;
    }
};

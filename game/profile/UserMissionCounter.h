#pragma once
// The mission counters the challenges are measured against: global ones and one list per
// character that has any.

#include <string>
#include <string_view>
#include <vector>

#include "profile/UserCharMission.h"

class UserMissionCounter {
public:
    std::vector<UserMission> AllMissions;
    std::vector<UserCharMission> CharMissions;

    // global counters (0 when absent; Set appends)
    int GetCount(eMissionType type, std::string_view value) const;
    void SetCount(eMissionType type, std::string_view value, int count);
    void AddCount(eMissionType type, std::string_view value, int count);

    // one character's counters (Set appends the character and the counter when absent)
    int GetCount(std::string_view charID, eMissionType type, std::string_view value) const;
    void SetCount(std::string_view charID, eMissionType type, std::string_view value, int count);
    void AddCount(std::string_view charID, eMissionType type, std::string_view value, int count);

    ONAIR_JSON_FIELDS(AllMissions, CharMissions)

private:
    const UserCharMission* FindChar(std::string_view charID) const;
};

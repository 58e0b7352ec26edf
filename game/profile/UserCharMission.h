#pragma once
// The mission counters of one character.

#include <string>
#include <string_view>
#include <vector>

#include "profile/UserMission.h"

class UserCharMission {
public:
    std::string CharID;
    std::vector<UserMission> Missions;

    UserCharMission() = default;
    explicit UserCharMission(std::string charID) : CharID(std::move(charID)) {}

    // 0 when there is no counter (type, value).
    int GetCount(eMissionType type, std::string_view value) const;
    // Appends the counter when there is none.
    void SetCount(eMissionType type, std::string_view value, int count);

    // The counter (type, value) of a list; null when absent. Shared with the global counters.
    static const UserMission* Find(const std::vector<UserMission>& missions, eMissionType type,
                                   std::string_view value);
    static void Set(std::vector<UserMission>& missions, eMissionType type, std::string_view value, int count);

    ONAIR_JSON_FIELDS(CharID, Missions)
};

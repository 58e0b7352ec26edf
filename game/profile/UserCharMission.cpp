/*
 * Looks up and writes mission counters in a plain list, where type and value together form the
 * key. The static Find and Set take the list as an argument, and the member methods apply them to
 * Missions.
 */
#include "profile/UserCharMission.h"

const UserMission* UserCharMission::Find(const std::vector<UserMission>& missions, eMissionType type,
                                         std::string_view value) {
    for (const UserMission& mission : missions) {
        if (mission.Type == type && mission.Value == value) return &mission;
    }
    return nullptr;
}

void UserCharMission::Set(std::vector<UserMission>& missions, eMissionType type, std::string_view value, int count) {
    if (const UserMission* found = Find(missions, type, value)) {
        // The cast is sound because the list came in as non-const; Find just returns a const view
        // of it.
        const_cast<UserMission*>(found)->Count = count;
        return;
    }
    missions.push_back(UserMission{type, std::string(value), count});
}

int UserCharMission::GetCount(eMissionType type, std::string_view value) const {
    const UserMission* mission = Find(Missions, type, value);
    return mission ? mission->Count : 0;
}

void UserCharMission::SetCount(eMissionType type, std::string_view value, int count) {
    Set(Missions, type, value, count);
}

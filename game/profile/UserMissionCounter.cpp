/*
 * Keeps mission counters in two scopes, one list for the whole profile and one list per character,
 * both searched through UserCharMission. AddCount reads the current value, adds with clamping and
 * writes the sum back through SetCount. A missing counter reads as 0, so the first add creates it.
 */
#include "profile/UserMissionCounter.h"

#include "engine/base/Mathf.h"

#include <limits>

// Counts stop at the int range: a counter that has reached it stays there.
namespace {
int Sum(int count, int add) { return engine::Mathf::AddClamped(count, add); }
}  // namespace

int UserMissionCounter::GetCount(eMissionType type, std::string_view value) const {
    const UserMission* mission = UserCharMission::Find(AllMissions, type, value);
    return mission ? mission->Count : 0;
}

void UserMissionCounter::SetCount(eMissionType type, std::string_view value, int count) {
    UserCharMission::Set(AllMissions, type, value, count);
}

void UserMissionCounter::AddCount(eMissionType type, std::string_view value, int count) {
    SetCount(type, value, Sum(GetCount(type, value), count));
}

const UserCharMission* UserMissionCounter::FindChar(std::string_view charID) const {
    for (const UserCharMission& charMission : CharMissions) {
        if (charMission.CharID == charID) return &charMission;
    }
    return nullptr;
}

int UserMissionCounter::GetCount(std::string_view charID, eMissionType type, std::string_view value) const {
    const UserCharMission* charMission = FindChar(charID);
    return charMission ? charMission->GetCount(type, value) : 0;
}

// Adds a record for a character not seen before, even when count is 0. The emplace_back may move
// the other records, so pointers from an earlier FindChar are no longer valid.
void UserMissionCounter::SetCount(std::string_view charID, eMissionType type, std::string_view value, int count) {
    const UserCharMission* found = FindChar(charID);
    UserCharMission* charMission = const_cast<UserCharMission*>(found);
    if (charMission == nullptr) charMission = &CharMissions.emplace_back(std::string(charID));
    charMission->SetCount(type, value, count);
}

void UserMissionCounter::AddCount(std::string_view charID, eMissionType type, std::string_view value, int count) {
    SetCount(charID, type, value, Sum(GetCount(charID, type, value), count));
}

/*
 * Finds counters by a linear search over List. Adding to an existing entry stops at the int
 * limits, while a first Add stores the count as given.
 */
#include "profile/UserLiveCounter.h"

#include "engine/base/Mathf.h"

void UserLiveCounter::Add(std::string_view liveID, int count) {
    for (UserLiveCount& entry : List) {
        if (entry.LiveID == liveID) {
            entry.Count = engine::Mathf::AddClamped(entry.Count, count);
            return;
        }
    }
    List.push_back(UserLiveCount{std::string(liveID), count});
}

int UserLiveCounter::Get(std::string_view liveID) const {
    for (const UserLiveCount& entry : List) {
        if (entry.LiveID == liveID) return entry.Count;
    }
    return 0;
}

#pragma once
// Counters of live-chat events by live id: the profile's lifetime counter, and the one the
// live chat keeps for the current run.

#include <string>
#include <string_view>
#include <vector>

#include "profile/UserLiveCount.h"

class UserLiveCounter {
public:
    std::vector<UserLiveCount> List;

    // Appends the entry when there is none.
    void Add(std::string_view liveID, int count);
    // 0 when absent.
    int Get(std::string_view liveID) const;

    ONAIR_JSON_FIELDS(List)
};

#pragma once
// What granting the queue of booked shop rows gave: the rewards to reveal, and the names of
// rows that granted nothing visible.

#include <string>
#include <vector>

#include "profile/UnlockData.h"

class UnlockRestoreData {
public:
    std::vector<UnlockData> UnlockDatas;
    std::vector<std::string> Names;

    bool Valid() const { return !UnlockDatas.empty() || !Names.empty(); }
};

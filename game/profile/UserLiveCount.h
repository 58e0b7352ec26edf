#pragma once
// How often one live-chat event happened.

#include <string>

#include "engine/storage/JsonRecord.h"

class UserLiveCount {
public:
    std::string LiveID;
    int Count = 0;

    ONAIR_JSON_FIELDS(LiveID, Count)
};

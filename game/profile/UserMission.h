#pragma once
// One mission counter, identified by (Type, Value); Value's meaning depends on the type
// (a grade name, a monster id, minutes, "0" when the type needs none).

#include <string>

#include "data/EnumsItem.h"
#include "engine/storage/JsonRecord.h"

class UserMission {
public:
    eMissionType Type = eMissionType::CreatorButton;
    std::string Value;
    int Count = 0;

    ONAIR_JSON_FIELDS(Type, Value, Count)
};

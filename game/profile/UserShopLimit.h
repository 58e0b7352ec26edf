#pragma once
// The purchase counter of one limited shop row.

#include <string>

#include "data/EnumsItem.h"
#include "engine/storage/JsonRecord.h"

class UserShopLimit {
public:
    std::string Key;
    eLimitedType LimitedType = eLimitedType::None;
    int Count = 0;
    // The row's limit when the record was made.
    int Max = 0;
    // Time stamp of the last count or reset; "" until then.
    std::string LastUpdateTime;

    UserShopLimit() = default;
    UserShopLimit(std::string key, eLimitedType limitedType, int max)
        : Key(std::move(key)), LimitedType(limitedType), Max(max) {}

    ONAIR_JSON_FIELDS(Key, LimitedType, Count, Max, LastUpdateTime)
};

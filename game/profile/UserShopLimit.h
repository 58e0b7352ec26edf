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

    // Daily records only: back to 0 once the server clock's local date has passed the date
    // of the last count (an empty stamp reads as the zero date).
    void UpdateTime();
    // Daily: after the reset, one more unless at Max; None: one more; Limit: never.
    // A count stamps LastUpdateTime with the server clock.
    bool CountUp();
    // Whether one more may be sold (Daily after the reset).
    bool Valid();
    // Whether the row is sold out (Daily after the reset; Limit records always).
    bool Invalid();

    ONAIR_JSON_FIELDS(Key, LimitedType, Count, Max, LastUpdateTime)
};

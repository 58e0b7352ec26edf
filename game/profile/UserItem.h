#pragma once
// An owned item: its unique key within the inventory and the time stamp of its grant.

#include <cstdint>
#include <string>

#include "profile/ItemData.h"

class UserItem : public ItemData {
public:
    std::int64_t Key = 0;
    std::string Date;

    UserItem() = default;
    // Stamped with the device's current UTC time.
    UserItem(std::string id, std::int64_t key);

    ONAIR_JSON_FIELDS_EXTEND(ItemData, Key, Date)
};

#pragma once
// A store purchase record of an older build: read and written back unchanged.

#include <string>

#include "engine/storage/JsonRecord.h"

class UserCashItem {
public:
    std::string ItemID;
    std::string Receipt;
    std::string BuyDate;

    UserCashItem() = default;
    // Stamped with the device's current UTC time.
    UserCashItem(std::string id, std::string receipt);

    ONAIR_JSON_FIELDS(ItemID, Receipt, BuyDate)
};

#pragma once
// One booked shop row: its id, the store receipt (empty: this build books no store
// purchases) and the time stamp of the booking.

#include <string>

#include "engine/storage/JsonRecord.h"

class UserBuyedItem {
public:
    std::string ItemID;
    std::string Receipt;
    std::string BuyDate;

    UserBuyedItem() = default;
    // Stamped with the device's current UTC time.
    UserBuyedItem(std::string id, std::string receipt);

    ONAIR_JSON_FIELDS(ItemID, Receipt, BuyDate)
};

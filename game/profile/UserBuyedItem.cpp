/*
 * Stores the given id and receipt with a UTC tick stamp.
 */
#include "profile/UserBuyedItem.h"

#include "core/UtilTime.h"

UserBuyedItem::UserBuyedItem(std::string id, std::string receipt)
    : ItemID(std::move(id)), Receipt(std::move(receipt)), BuyDate(Util::DateTimeToTicks(engine::DateTime::UtcNow())) {}

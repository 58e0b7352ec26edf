/*
 * Keeps id and receipt together with the UTC ticks at construction.
 */
#include "profile/UserCashItem.h"

#include "core/UtilTime.h"

UserCashItem::UserCashItem(std::string id, std::string receipt)
    : ItemID(std::move(id)), Receipt(std::move(receipt)), BuyDate(Util::DateTimeToTicks(engine::DateTime::UtcNow())) {}

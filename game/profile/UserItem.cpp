/*
 * Creates an item with its key and UTC grant time.
 */
#include "profile/UserItem.h"

#include "core/UtilTime.h"

UserItem::UserItem(std::string id, std::int64_t key)
    : ItemData(std::move(id)), Key(key), Date(Util::DateTimeToTicks(engine::DateTime::UtcNow())) {}

/*
 * Wraps rewards in a cursor that starts at the first one, with the overloads funnelling into the
 * list version so that its empty check covers them.
 */
#include "profile/UnlockOpenData.h"

#include "data/SHOP_INFO.h"

std::optional<UnlockOpenData> UnlockOpenData::Create(UnlockData item) {
    std::vector<UnlockData> items;
    items.push_back(std::move(item));
    return Create(std::move(items));
}

std::optional<UnlockOpenData> UnlockOpenData::Create(std::vector<UnlockData> items) {
    if (items.empty()) return std::nullopt;
    UnlockOpenData data;
    data.Items = std::move(items);
    return data;
}

std::optional<UnlockOpenData> UnlockOpenData::Create(std::string_view shopID, std::vector<UnlockData> items) {
    std::optional<UnlockOpenData> data = Create(std::move(items));
    // ShopData points at the table's row, not a copy.
    if (data) data->ShopData = SHOP_INFO::Get(shopID);
    return data;
}

#pragma once
// A cursor over the rewards of one grant, which the reveal window plays one by one, with the
// shop row they came from (the window offers to buy it again while it is not sold out).

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/records/ShopInfo.h"
#include "profile/UnlockData.h"

class UnlockOpenData {
public:
    std::vector<UnlockData> Items;
    int CurIndex = 0;
    const ShopInfo* ShopData = nullptr;

    bool Valid() const { return !Items.empty() && CurIndex >= 0 && CurIndex < static_cast<int>(Items.size()); }
    int Remain() const { return static_cast<int>(Items.size()) - CurIndex - 1; }
    const UnlockData* CurData() const { return Valid() ? &Items[static_cast<std::size_t>(CurIndex)] : nullptr; }
    UnlockOpenData& IndexUp() {
        ++CurIndex;
        return *this;
    }

    // none for an empty list
    static std::optional<UnlockOpenData> Create(UnlockData item);
    static std::optional<UnlockOpenData> Create(std::vector<UnlockData> items);
    static std::optional<UnlockOpenData> Create(std::string_view shopID, std::vector<UnlockData> items);
};

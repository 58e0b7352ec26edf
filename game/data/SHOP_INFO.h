#pragma once
// The shop table and the rules behind the shop screens: limits, booking a bought row,
// granting its contents (chest draws with the two pity counters, a character, items, gold
// and mana dust) and the queue of rows booked while the lobby was not showing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ShopInfo.h"
#include "profile/UnlockRestoreData.h"

class SHOP_INFO {
public:
    // the answer owed to the screen that confirmed a money-priced row
    static std::function<void(bool)> BuyCallback;

    // table
    static ShopInfoTable* Table();
    static int Total();
    static const ShopInfo* Get(std::string_view id);
    // False for an empty id; otherwise whether a row has that key.
    static bool Valid(std::string_view id);
    // The first row (file order) selling this value (a character or a skin).
    static const ShopInfo* GetByValue(std::string_view value);
    // The first row listing this item among its ten items; none for an unknown item.
    static const ShopInfo* FindByItemID(std::string_view itemID);

    // limits
    // Whether the row is sold out (Daily after its reset; Limit by its purchase records).
    static bool ConfirmLimit(const ShopInfo* data);
    static int GetCurLimitCount(const ShopInfo* data);

    // booking and granting
    // Grants the row now when the lobby is showing, else queues it; records Cash and Limit
    // purchases; saves with flush; answers BuyCallback. False (and BuyCallback false) when
    // there is no such row or its grant failed.
    static bool OnPurchaser(std::string_view id);
    // Grants the row's contents as one step; unless isRestore, shows them in the reveal window
    // (or a message for a row that grants nothing visible). A chest draw that yields no item
    // grants nothing of the row, is logged and gives false.
    static bool OnComplete(const ShopInfo& data, bool isRestore);
    // Grants every queued row. Each row leaves the queue in the step that grants it, and the
    // profile is saved with flush before this returns, so a run that ends while the rewards
    // are being shown never grants a row twice.
    static UnlockRestoreData GetRestorePurchase();

    // pity
    // The chest to draw from for one draw of the row (counts the pity counters down).
    static std::string GetGachaID(const ShopInfo& data);
    // After a normal draw: a lucky Legendary or Epic re-arms its counter once past its first
    // threshold.
    static void CheckGacha(std::string_view gachaID, std::string_view itemID);

    static void ReturnCallback(bool result, bool isWait);

private:
    // steps shared by a grant and a queued grant; the rewards, or none when nothing was granted
    static std::optional<std::vector<UnlockData>> Grant(const ShopInfo& data);
};

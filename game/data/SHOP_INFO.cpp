/*
 * Turns a bought shop row into goods in the user's profile. OnPurchaser books a purchase: with the
 * lobby showing it grants at once through OnComplete, otherwise it queues the product id in
 * RestoreDatas until GetRestorePurchase runs. Both paths share Grant, which draws chests through
 * GetGachaID and CheckGacha; these count down and re-arm Val1 and Val2 in the profile. Grant and
 * OnComplete do not save, so their caller has to.
 */
#include "data/SHOP_INFO.h"

#include "core/STRING.h"
#include "data/GACHA_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/TableAccess.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "profile/USER.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/UIWindowManager.h"
#include "world/GameUtil.h"

namespace {

// Only rows with this chest move the two counters. GetGachaID may swap it for one of the two
// chests below; a row with another chest id keeps it.
constexpr std::string_view kPityGacha = "2";
constexpr std::string_view kEpicGacha = "11";
constexpr std::string_view kLegendaryGacha = "12";

// The row's ten (item, count) pairs, in order.
template <class Visit>
void ForEachItem(const ShopInfo& data, Visit visit) {
    // Empty slots are visited too, so a visitor has to skip ids that name no item.
    visit(data.Item1ID(), data.Item1Num());
    visit(data.Item2ID(), data.Item2Num());
    visit(data.Item3ID(), data.Item3Num());
    visit(data.Item4ID(), data.Item4Num());
    visit(data.Item5ID(), data.Item5Num());
    visit(data.Item6ID(), data.Item6Num());
    visit(data.Item7ID(), data.Item7Num());
    visit(data.Item8ID(), data.Item8Num());
    visit(data.Item9ID(), data.Item9Num());
    visit(data.Item10ID(), data.Item10Num());
}

UIWindowUnlockItem* RevealWindow() { return UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowUnlockItem>() : nullptr; }

void PrepareReveal() { UIWindowUnlockItem::Cache(); }

}  // namespace

std::function<void(bool)> SHOP_INFO::BuyCallback;

ShopInfoTable* SHOP_INFO::Table() { return DataManager::Find<ShopInfoTable>(); }

int SHOP_INFO::Total() { return table_access::Total<ShopInfoTable>(); }

const ShopInfo* SHOP_INFO::Get(std::string_view id) { return table_access::Get<ShopInfoTable>(id); }

bool SHOP_INFO::Valid(std::string_view id) { return !id.empty() && Get(id) != nullptr; }

const ShopInfo* SHOP_INFO::GetByValue(std::string_view value) {
    ShopInfoTable* table = Table();
    if (!table) return nullptr;
    for (const ShopInfo& row : table->DataList()) {
        if (row.ProductValue() == value) return &row;
    }
    return nullptr;
}

const ShopInfo* SHOP_INFO::FindByItemID(std::string_view itemID) {
    ShopInfoTable* table = Table();
    if (!table || !ITEM_INFO::Valid(itemID)) return nullptr;
    for (const ShopInfo& row : table->DataList()) {
        bool lists = false;
        // The visitor cannot stop the walk, so the result is accumulated with an or; a plain
        // assignment would let a later slot erase an earlier match.
        ForEachItem(row, [&](const std::string& id, int) { lists = lists || id == itemID; });
        if (lists) return &row;
    }
    return nullptr;
}

bool SHOP_INFO::ConfirmLimit(const ShopInfo* data) {
    if (!data) return false;
    switch (data->LimitedType) {
        case eLimitedType::Daily: {
            UserShopLimit* limit = USER::GetShopLimit(data->ProductID());
            // Without a limit record for the product the row counts as still available.
            return limit && limit->Invalid();
        }
        case eLimitedType::Limit: return USER::BuyedShopItemCount(data->ProductID()) >= data->LimitedValue();
        case eLimitedType::None: return false;
    }
    return false;
}

int SHOP_INFO::GetCurLimitCount(const ShopInfo* data) {
    if (!data) return 0;
    switch (data->LimitedType) {
        case eLimitedType::Daily: {
            const UserShopLimit* limit = USER::GetShopLimit(data->ProductID());
            return limit ? limit->Count : 0;
        }
        case eLimitedType::Limit: return USER::BuyedShopItemCount(data->ProductID());
        case eLimitedType::None: return 0;
    }
    return 0;
}

bool SHOP_INFO::OnPurchaser(std::string_view id) {
    const ShopInfo* data = Get(id);
    if (!data) return false;
    if (GameUtil::IsLobbyShowing()) {
        // A failed grant leaves before the purchase is recorded, so the row does not use up its
        // limit, and the waiting screen is answered with false.
        if (!OnComplete(*data, false)) {
            ReturnCallback(false, false);
            return false;
        }
    } else {
        // Only the id is stored; the row is looked up again when the queue is granted, so nothing
        // is given here.
        USER::Data().RestoreDatas.push_back(data->ProductID());
    }
    // Recorded at booking for queued rows as well. GetRestorePurchase therefore must not add the
    // record again, or a Limit row would count twice.
    if (data->PriceType == ePriceType::Cash || data->LimitedType == eLimitedType::Limit) {
        USER::Data().BuyedItems.emplace_back(data->ProductID(), "");
    }
    USER::SAVE(true);
    ReturnCallback(true, false);
    return true;
}

std::optional<std::vector<UnlockData>> SHOP_INFO::Grant(const ShopInfo& data) {
    // The draws come first and touch only the pity counters, so a draw without an item row
    // can undo them and grant nothing of the row.
    UserData& user = USER::Data();
    // Kept for the rollback: if the third of five draws yields no item, the counter steps of all
    // three are undone.
    const int val1 = user.Val1;
    const int val2 = user.Val2;
    std::vector<std::string> drawn;
    for (int i = 0; i < data.GachaCount(); ++i) {
        const std::string gachaID = GetGachaID(data);
        std::string itemID = GACHA_INFO::GetItem(gachaID, 0).value_or(std::string());
        if (!ITEM_INFO::Valid(itemID)) {
            user.Val1 = val1;
            user.Val2 = val2;
            engine::Log::Error("shop row " + data.ProductID() + ": chest " + gachaID + " drew '" + itemID +
                               "', which is no item; nothing of the row is granted");
            return std::nullopt;
        }
        // Runs inside the loop, so a counter re-armed by this draw already applies to the next
        // draw of the same row.
        CheckGacha(gachaID, itemID);
        drawn.push_back(std::move(itemID));
    }
    std::vector<UnlockData> rewards;
    // Items are added only once every draw has succeeded, since nothing below can be rolled back.
    for (const std::string& itemID : drawn) {
        const bool isNew = USER::AddItem(itemID, 1);
        rewards.push_back(UnlockData::CreateItem(itemID, isNew));
    }
    // An unknown character is skipped without failing the grant; the rest of the row is still
    // given.
    if (UserChar* character = data.CharID().empty() ? nullptr : USER::GetChar(data.CharID())) {
        character->Unlock();
        rewards.push_back(UnlockData::CreateChar(data.CharID()));
    }
    ForEachItem(data, [&](const std::string& id, int num) {
        if (!ITEM_INFO::Valid(id)) return;
        const bool isNew = USER::AddItem(id, num);
        rewards.push_back(UnlockData::CreateItem(id, isNew));
    });
    if (data.Gold() > 0) {
        USER::AddGold(data.Gold(), true);
        rewards.push_back(UnlockData::CreateGold(data.Gold()));
    }
    if (data.ManaDust() > 0) {
        USER::AddManaDust(data.ManaDust(), true);
        rewards.push_back(UnlockData::CreateMana(data.ManaDust()));
    }
    // The daily count rises when the row is granted, not when it is queued.
    if (data.LimitedType == eLimitedType::Daily) {
        USER::CountUpShopLimit(data.ProductID(), eLimitedType::Daily, data.LimitedValue());
    }
    return rewards;
}

bool SHOP_INFO::OnComplete(const ShopInfo& data, bool isRestore) {
    PrepareReveal();
    std::optional<std::vector<UnlockData>> rewards = Grant(data);
    if (!rewards) return false;
    if (isRestore) return true;
    if (rewards->empty()) {
        GameUtil::ShowMessage(engine::Format("[{0}]\n\n{1}", STRING::Get(data.ProductName()), STRING::Get("txt_completed_buy")));
        return true;
    }
    // The goods are already in the profile here, so a missing window only skips the reveal and the
    // result is still true.
    if (UIWindowUnlockItem* reveal = RevealWindow()) {
        if (auto open = UnlockOpenData::Create(data.ProductID(), std::move(*rewards))) reveal->Show(std::move(*open));
    }
    return true;
}

UnlockRestoreData SHOP_INFO::GetRestorePurchase() {
    PrepareReveal();
    UnlockRestoreData result;
    std::vector<std::string>& queue = USER::Data().RestoreDatas;
    while (!queue.empty()) {
        // Copied rather than referenced, because the erase below destroys the front element.
        const std::string id = queue.front();
        queue.erase(queue.begin());
        const ShopInfo* data = Get(id);
        // An id whose row no longer exists has already left the queue and is dropped.
        if (!data) continue;
        std::optional<std::vector<UnlockData>> rewards = Grant(*data);
        if (!rewards) continue;  // logged; a row that cannot be granted leaves the queue
        if (rewards->empty()) {
            result.Names.push_back(STRING::Get(data->ProductName()));
        } else {
            result.UnlockDatas.insert(result.UnlockDatas.end(), std::make_move_iterator(rewards->begin()),
                                      std::make_move_iterator(rewards->end()));
        }
    }
    // One save after the loop covers both the shortened queue and the granted goods, so the two
    // reach the profile together.
    USER::SAVE(true);
    return result;
}

std::string SHOP_INFO::GetGachaID(const ShopInfo& data) {
    if (data.GachaID() != kPityGacha) return data.GachaID();
    UserData& user = USER::Data();
    user.Val1 = engine::Mathf::AddClamped(user.Val1, -1);
    // Both 0 and 10000 end a countdown. From 10001 the step gives 10000 and the draw goes to the
    // epic chest, as it does from 1 to 0, while 10005 becomes 10004 and the count goes on.
    // Returning here leaves Val2 uncounted for this draw.
    if (user.Val1 == 0 || user.Val1 == 10000) {
        user.InitVal1(false);
        return std::string(kEpicGacha);
    }
    user.Val2 = engine::Mathf::AddClamped(user.Val2, -1);
    if (user.Val2 == 0 || user.Val2 == 10000) {
        user.InitVal2(false);
        return std::string(kLegendaryGacha);
    }
    return std::string(kPityGacha);
}

void SHOP_INFO::CheckGacha(std::string_view gachaID, std::string_view itemID) {
    // The id passed in is the chest really drawn from, so a draw swapped to the epic or legendary
    // chest stops here and does not touch the counter GetGachaID has just reset.
    if (gachaID != kPityGacha || !ITEM_INFO::Valid(itemID)) return;
    UserData& user = USER::Data();
    const eItemGrade grade = ITEM_INFO::GetItemGrade(itemID);
    // Strictly above 10000: a Legendary drawn with Val2 at 10004 re-arms it, with Val2 at 9000 the
    // countdown simply continues.
    if (grade == eItemGrade::Legendary && user.Val2 > 10000) {
        user.InitVal2(true);
    } else if (grade == eItemGrade::Epic && user.Val1 > 10000) {
        user.InitVal1(true);
    }
}

void SHOP_INFO::ReturnCallback(bool result, bool isWait) {
    GameUtil::SetWaitShop(isWait);
    // The member is emptied before the call, so each callback is answered at most once and one
    // that installs a new BuyCallback does not have it wiped afterwards. A callback is dropped
    // unanswered when the lobby is not showing.
    std::function<void(bool)> callback = std::move(BuyCallback);
    BuyCallback = nullptr;
    if (callback && GameUtil::IsLobbyShowing()) callback(result);
}

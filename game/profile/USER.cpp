/*
 * Applies the rules for changing the profile to the one live record, which is fetched through
 * Data() rather than held here. Look-ups walk the record's lists and give back a pointer into
 * them, or null, so a write through that pointer changes the profile itself. Granting an item ties
 * several parts together: inventory, mana refund, collection, mission count and, for a first
 * dragon or pet, equipping and saving. Mission counts must pass CHALLENGE_INFO::Confirm before
 * they reach the counter. The screens are reached through two callbacks that may be unset.
 */
#include "profile/USER.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/EnumUtil.h"
#include "core/UtilTime.h"
#include "engine/base/Mathf.h"
#include "profile/CollectionManager.h"
#include "data/CHALLENGE_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SHOP_INFO.h"
#include "data/TRANING_INFO.h"
#include "profile/User.h"

namespace {

// The callback lives in a function-local static, so it exists from the first call on, whoever
// makes it. It is empty until a screen sets it, which is why callers test it before the call.
USER::HudRefresh& Hud() {
    static USER::HudRefresh refresh;
    return refresh;
}

USER::WornItemShown& WornShown() {
    static USER::WornItemShown shown;
    return shown;
}

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

UserData& USER::Data() { return User::Inst()->Data; }

bool USER::SAVE(bool force) { return User::Inst()->SaveData(force); }

std::string USER::ToJson(const std::string& stamp) {
    // SaveJson reads the live record, so the new stamp has to sit in it while the text is made.
    // The old stamp goes back right after; without that the profile would carry the stamp of an
    // upload that may still fail.
    std::string kept = std::exchange(Data().ServerSavedTime, stamp);
    std::string json = User::Inst()->SaveJson(false, false);
    Data().ServerSavedTime = std::move(kept);
    return json;
}

void USER::SetHudRefresh(HudRefresh refresh) { Hud() = std::move(refresh); }
void USER::SetWornItemShown(WornItemShown shown) { WornShown() = std::move(shown); }

// ---- currencies ----

std::int64_t USER::Clamped(std::int64_t balance, int add) {
    // The floor is applied after the addition: a balance of 30 with add -50 gives -20 and is
    // stored as 0. A caller must therefore check that the player can pay before it takes a price.
    return std::max<std::int64_t>(0, engine::Mathf::AddClamped<std::int64_t>(balance, add));
}

void USER::AddGold(int add, bool updateUI) {
    UserData& data = Data();
    data.SetGold(Clamped(data.GetGold(), add));
    if (updateUI && Hud()) Hud()();
}

void USER::AddManaDust(int add, bool updateUI) {
    UserData& data = Data();
    data.SetMana(Clamped(data.GetMana(), add));
    if (updateUI && Hud()) Hud()();
}

// ---- purchase records ----

bool USER::HasBuyedShopItem(std::string_view id) { return BuyedShopItemCount(id) > 0; }

// Counts records, not distinct ids: an item bought twice has two records and gives 2.
int USER::BuyedShopItemCount(std::string_view id) {
    const auto& items = Data().BuyedItems;
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [id](const UserBuyedItem& item) { return item.ItemID == id; }));
}

// ---- shop limits ----

UserShopLimit* USER::GetShopLimit(std::string_view key) {
    for (UserShopLimit& limit : Data().ShopLimits) {
        if (limit.Key == key) return &limit;
    }
    return nullptr;
}

bool USER::CountUpShopLimit(const std::string& key, eLimitedType limitedType, int max) {
    UserShopLimit* limit = GetShopLimit(key);
    // The type and the maximum are used only to make a new record; one that already exists keeps
    // its own, whatever the caller passes.
    if (!limit) limit = &Data().ShopLimits.emplace_back(key, limitedType, max);
    return limit->CountUp();
}

void USER::UpdateShopLimitTime() {
    for (UserShopLimit& limit : Data().ShopLimits) limit.UpdateTime();
}

namespace {

// Sums the limit records whose key is an AD-priced shop row, so a row without a record adds
// nothing. Records with maxima 5 and 3 and counts 2 and 3 give 8 - 5 = 3. Without a product type,
// all AD rows count.
int RemainAds(const std::optional<eProductType>& productType) {
    std::int64_t max = 0;
    std::int64_t count = 0;
    for (const UserShopLimit& limit : USER::Data().ShopLimits) {
        const ShopInfo* row = SHOP_INFO::Get(limit.Key);
        // A record may name a row that the shop table does not have; it is passed over.
        if (!row || row->PriceType != ePriceType::AD) continue;
        if (productType && row->ProductType != *productType) continue;
        max += limit.Max;
        count += limit.Count;
    }
    // The sums are kept in 64 bits so that adding many records cannot overflow, and the difference
    // is brought into int range before the cast.
    return static_cast<int>(std::clamp<std::int64_t>(max - count, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

int USER::GetReaminAdCount() { return RemainAds(std::nullopt); }
int USER::GetReaminAdCount(eProductType productType) { return RemainAds(productType); }

// ---- owned items ----

bool USER::CheckNowEquip(eItemType itemType) {
    return (itemType == eItemType::Dragon || itemType == eItemType::Pet) && !Inventory().HasType(itemType);
}

// Each copy is looked up afresh, so with num 3 and an item the player lacks, the first copy joins
// and the next two are refunded. The result stays true once one copy has joined.
bool USER::AddItem(const std::string& itemID, int num) {
    bool isNew = false;
    for (int copy = 0; copy < std::max(num, 1); ++copy) {
        if (AddOneItem(itemID)) isNew = true;
    }
    return isNew;
}

bool USER::AddOneItem(const std::string& itemID) {
    const ItemInfo* row = ITEM_INFO::Get(itemID);
    if (row == nullptr) return false;
    if (Inventory().HasItem(itemID)) {
        // A row without a mana value refunds nothing, and the HUD is not refreshed for it.
        if (row->ReturnMana() > 0) AddManaDust(row->ReturnMana(), true);
        return false;
    }
    // This must be asked before the item joins: afterwards the inventory holds the type and the
    // answer would always be false.
    const bool wearNow = CheckNowEquip(row->ItemType);
    if (Inventory().AddItem(itemID) == nullptr) return false;
    // From here on the item is owned. The collection is rebuilt and the unlock is counted under
    // the name of its grade; refunded copies never get this far.
    CollectionManager::Inst()->MakeCollection();
    AddMissionCountUp(eMissionType::UnlockItem, EnumName(row->ItemGrade), 1);
    if (wearNow) {
        Inventory().Equip(itemID, "ALL");
        // The save comes after equipping so that it holds both the item and its wearing, and
        // before the callback so that the screen shows a state already handed to the store.
        SAVE(true);
        if (WornShown()) WornShown()(row->ItemType);
    }
    return true;
}

// ---- characters ----

UserChar* USER::GetChar(std::string_view id) {
    for (UserChar& c : Data().CharList) {
        if (c.CharID == id) return &c;
    }
    return nullptr;
}

const UserItem* USER::GetCharItem(std::string_view id, eItemType itemType) {
    const UserChar* c = GetChar(id);
    if (c == nullptr) return nullptr;
    // The character keeps only item keys, so the type has to come from the inventory. Keys with no
    // item, or items with no table row, are skipped.
    for (std::int64_t key : c->EquipedItems) {
        const UserItem* item = Inventory().GetItem(key);
        if (item && item->Data() && item->Data()->ItemType == itemType) return item;
    }
    return nullptr;
}

bool USER::IsCharEquiped(std::string_view id, std::string_view itemID) {
    const UserChar* c = GetChar(id);
    if (c == nullptr) return false;
    return std::any_of(c->EquipedItems.begin(), c->EquipedItems.end(), [itemID](std::int64_t key) {
        const UserItem* item = Inventory().GetItem(key);
        return item && item->Data() && item->Data()->ItemID() == itemID;
    });
}

// Takes off the worn item of the same type first, which keeps one item per type. An unknown
// character or key changes nothing, so the old item stays on.
void USER::Equip(std::string_view charID, std::int64_t itemKey) {
    UserChar* c = GetChar(charID);
    const UserItem* item = Inventory().GetItem(itemKey);
    if (c == nullptr || item == nullptr) return;
    if (item->Data()) Unequip(charID, item->Data()->ItemType);
    c->Equip(itemKey);
}

void USER::Unequip(std::string_view charID, eItemType itemType) {
    UserChar* c = GetChar(charID);
    if (c == nullptr) return;
    for (std::int64_t key : c->EquipedItems) {
        const UserItem* item = Inventory().GetItem(key);
        if (item && item->Data() && item->Data()->ItemType == itemType) {
            // The loop must end here, because Unequip changes the list being walked.
            c->Unequip(key);
            return;
        }
    }
}

// ---- training ----

UserTraining* USER::GetTraining(std::string_view id) {
    for (UserTraining& t : Data().TrainingList) {
        if (t.TrainingID == id) return &t;
    }
    return nullptr;
}

int USER::GetTrainingLv(std::string_view id) {
    const UserTraining* t = GetTraining(id);
    return t ? t->Lv : 0;
}

bool USER::AddTrainingLv(std::string_view id) {
    const TraningInfo* row = TRANING_INFO::Get(id);
    UserTraining* t = GetTraining(id);
    // The level stops at the row's maximum: with a maximum of 10, level 9 rises to 10 and the next
    // call returns false. A course without a record in the profile is refused too, not created.
    if (row == nullptr || t == nullptr || t->Lv >= row->TraningMaxLv()) return false;
    ++t->Lv;
    // The training results are made again from the raised level, so this has to follow the
    // increment.
    CollectionManager::Inst()->MakeTraining();
    return true;
}

// ---- stages and weapons ----

UserStage* USER::GetStage(std::string_view difficultyID) {
    for (UserStage& s : Data().StageList) {
        if (s.DifficultyID == difficultyID) return &s;
    }
    return nullptr;
}

void USER::AddPlayCount(std::string_view difficultyID) {
    UserStage* stage = GetStage(difficultyID);
    if (!stage) stage = &Data().StageList.emplace_back(std::string(difficultyID));
    ++stage->PlayCount;
}

std::vector<std::string> USER::UnlockedWeapons() { return {"10001", "11001", "12001", "13001", "14001"}; }

// ---- missions and challenges ----

void USER::AddMissionCountUp(eMissionType type, std::string_view value, int count) {
    // A pair that no challenge uses is dropped here, which keeps the counter from filling with
    // entries nobody reads.
    if (CHALLENGE_INFO::Confirm(type, value)) MissionCounter().AddCount(type, value, count);
}

// Counts for the whole profile and for the character. The two are confirmed separately, so either
// count may be kept without the other.
void USER::AddMissionCountUp(std::string_view charID, eMissionType type, std::string_view value, int count) {
    AddMissionCountUp(type, value, count);
    if (CHALLENGE_INFO::Confirm(charID, type, value)) MissionCounter().AddCount(charID, type, value, count);
}

void USER::SetMissionCount(eMissionType type, std::string_view value, int count, bool onlyAdd) {
    if (!CHALLENGE_INFO::Confirm(type, value)) return;
    UserMissionCounter& counter = MissionCounter();
    // With onlyAdd the count works as a best value: a stored 8 stays 8 when 5 arrives and becomes
    // 12 when 12 arrives. Without it the new count replaces the old, even a higher one.
    counter.SetCount(type, value, onlyAdd ? std::max(count, counter.GetCount(type, value)) : count);
}

void USER::SetMissionCount(std::string_view charID, eMissionType type, std::string_view value, int count) {
    if (CHALLENGE_INFO::Confirm(type, value)) MissionCounter().SetCount(type, value, count);
    if (CHALLENGE_INFO::Confirm(charID, type, value)) MissionCounter().SetCount(charID, type, value, count);
}

bool USER::IsRewardChallenge(std::string_view challengeID) { return Contains(Data().RewardChallenges, challengeID); }

bool USER::IsCompleteChallenge(std::string_view challengeID) {
    return Contains(Data().CompleteChallenges, challengeID);
}

bool USER::ConfirmRewardChallenge(const ChallengeInfo& data) {
    // The challenge type doubles as a character id: its number is turned into text, and if that
    // names a character, the character's own counter is compared. Otherwise the profile-wide
    // counter is.
    const std::string scope = std::to_string(static_cast<int>(data.ChallengeType));
    const int count = CHAR_INFO::Valid(scope)
                          ? MissionCounter().GetCount(scope, data.MissionType, data.MissionValue())
                          : MissionCounter().GetCount(data.MissionType, data.MissionValue());
    return count >= data.MissionCount();
}

int USER::GetRewardChallengeCount() {
    int count = 0;
    if (const ChallengeInfoTable* table = CHALLENGE_INFO::Table()) {
        for (const ChallengeInfo& row : table->DataList()) {
            // Walking the table rather than the profile's list means that an id no longer in the
            // table is not counted, and one listed twice counts once.
            if (IsRewardChallenge(row.ChallengeID()) && !IsCompleteChallenge(row.ChallengeID())) ++count;
        }
    }
    return count;
}

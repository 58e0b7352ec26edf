#pragma once
// The static facade through which the game reads and changes the profile. It works on the
// record of the current User, creating it (which loads the profile) on first use. No
// operation saves by itself unless it says so: the caller decides when to SAVE.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/EnumsItem.h"
#include "data/records/ChallengeInfo.h"
#include "profile/UserData.h"

class USER {
public:
    // access and saving
    static UserData& Data();
    static UserOption& Option() { return Data().Option; }
    static UserInventory& Inventory() { return Data().Inventory; }
    static UserMissionCounter& MissionCounter() { return Data().MissionCounter; }
    static UserScoreRecoder& ScoreRecoder() { return Data().ScoreRecoder; }
    // Stores the record (force also writes it to disk); false when it could not be stored.
    static bool SAVE(bool force);
    // The plain JSON of the cloud copy, whose ServerSavedTime is stamp; the live profile
    // keeps its own stamp (it takes the new one only once the upload has succeeded).
    static std::string ToJson(const std::string& stamp);

    // currencies: the balance never goes below 0
    static void AddGold(int add, bool updateUI);
    static void AddManaDust(int add, bool updateUI);

    // purchase records
    static bool HasBuyedShopItem(std::string_view id);
    static int BuyedShopItemCount(std::string_view id);
    static bool HasRemoveAds() { return HasBuyedShopItem("3003"); }
    static bool HasGoldDrop50() { return HasBuyedShopItem("3005"); }

    // shop limits
    static UserShopLimit* GetShopLimit(std::string_view key);
    // Makes the record when absent, then counts one more (UserShopLimit::CountUp).
    static bool CountUpShopLimit(const std::string& key, eLimitedType limitedType, int max);
    // The daily reset of every record; run once the server clock has loaded.
    static void UpdateShopLimitTime();
    // The free advertisements left today over the AD-priced rows (of one product type);
    // no reset is applied here.
    static int GetReaminAdCount();
    static int GetReaminAdCount(eProductType productType);

    // owned items
    // Grants num copies of an item (fewer than 1 grant one): the first copy the player lacks
    // joins the inventory, every copy of an item already owned refunds its ReturnMana as mana
    // dust instead. True when the item joined the inventory; false for an unknown id. The
    // first dragon and the first pet are worn by every character at once, and that grant is saved.
    static bool AddItem(const std::string& itemID, int num);
    // Whether a granted item of this type is worn at once: the first dragon or pet.
    static bool CheckNowEquip(eItemType itemType);

private:
    static bool AddOneItem(const std::string& itemID);

public:

    // characters and the keyed items (skins) they wear, one per item type
    static UserChar* GetChar(std::string_view id);
    static const UserItem* GetCharItem(std::string_view id, eItemType itemType);
    static bool IsCharEquiped(std::string_view id, std::string_view itemID);
    static void Equip(std::string_view charID, std::int64_t itemKey);
    static void Unequip(std::string_view charID, eItemType itemType);

    // training
    static UserTraining* GetTraining(std::string_view id);
    static int GetTrainingLv(std::string_view id);
    // Raises the level unless the course is unknown or at its maximum; the caller pays and saves.
    static bool AddTrainingLv(std::string_view id);

    // stages and weapons
    static UserStage* GetStage(std::string_view difficultyID);
    // Counts a run of the difficulty started, making its record on the first; the caller saves.
    static void AddPlayCount(std::string_view difficultyID);
    // The five starting weapons, in a fresh list.
    static std::vector<std::string> UnlockedWeapons();

    // mission counting: only pairs some challenge counts are kept
    static void AddMissionCountUp(eMissionType type, std::string_view value, int count);
    static void AddMissionCountUp(std::string_view charID, eMissionType type, std::string_view value, int count);
    static void SetMissionCount(eMissionType type, std::string_view value, int count, bool onlyAdd);
    static void SetMissionCount(std::string_view charID, eMissionType type, std::string_view value, int count);

    // challenges
    static bool IsRewardChallenge(std::string_view challengeID);
    static bool IsCompleteChallenge(std::string_view challengeID);
    static bool ConfirmRewardChallenge(const ChallengeInfo& data);
    // Challenges reached and not yet claimed: the badge of claimable rewards.
    static int GetRewardChallengeCount();

    // Seams the screens fill: the refresh of the lobby and battle HUDs after a currency
    // change asked to update the UI, and the lobby's showing of a newly worn dragon or pet.
    using HudRefresh = std::function<void()>;
    using WornItemShown = std::function<void(eItemType)>;
    static void SetHudRefresh(HudRefresh refresh);
    static void SetWornItemShown(WornItemShown shown);

private:
    static std::int64_t Clamped(std::int64_t balance, int add);
};

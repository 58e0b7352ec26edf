#pragma once
// The save record: the player's whole progress. One live instance, owned by User; every
// other part reaches it through USER.
//
// The JSON form lists the fields below in order (a base record's fields first); currencies
// are plain there. In memory, after InitSecure, the public Gold and ManaDust read 0 and the
// amounts live masked with a code drawn at every load: use GetGold/SetGold and
// GetMana/SetMana.

#include <cstdint>
#include <string>
#include <vector>

#include "profile/UserBuyedItem.h"
#include "profile/UserCashItem.h"
#include "profile/UserChar.h"
#include "profile/UserInventory.h"
#include "profile/UserLiveCounter.h"
#include "profile/UserMissionCounter.h"
#include "profile/UserOption.h"
#include "profile/UserScoreRecoder.h"
#include "profile/UserShopLimit.h"
#include "profile/UserStage.h"
#include "profile/UserTraining.h"

class UserData {
public:
    static constexpr const char* kDefaultCharId = "1";

    std::int64_t Gold = 0;
    std::int64_t ManaDust = 0;
    float TotalPlayTime = 0.0f;
    int TotalPlayCount = 0;
    std::string ServerSavedTime;
    std::string ServerLoadedTime;
    int AdviceReviewCount = 0;
    UserOption Option;
    std::vector<UserCashItem> CashItems;
    std::vector<UserBuyedItem> BuyedItems;
    std::vector<UserShopLimit> ShopLimits;
    std::string LastLoginDayTime;
    int TotalLoginDayCount = 0;
    bool Opening = false;
    int TutorialID = 0;
    std::string LastSelectedCharId = kDefaultCharId;
    std::vector<UserChar> CharList;
    std::vector<UserStage> StageList;
    std::vector<UserTraining> TrainingList;
    UserInventory Inventory;
    UserMissionCounter MissionCounter;
    std::vector<std::string> RewardChallenges;
    std::vector<std::string> CompleteChallenges;
    UserLiveCounter LiveCounter;
    UserScoreRecoder ScoreRecoder;
    std::vector<std::string> RestoreDatas;
    int Val1 = -1;
    int Val2 = -1;

    // life cycle
    void Awake() { Option.Awake(); }
    // Brings a loaded record in line with the current tables, then masks the currencies.
    void Init();
    // Puts back safe values where a loaded record holds what no build writes (a negative
    // currency, an option or entry kind the game does not know); languageFallback replaces
    // an unknown language. True when anything was changed; each change is logged.
    bool Repair(eLanguage languageFallback);

    // gacha pity counters: -1 draws a first threshold; a spent one (0 or 10000), or force, re-arms
    void InitVal1(bool force);
    void InitVal2(bool force);

    // currencies
    void InitSecure();
    std::int64_t GetGold() const { return gold_ ^ xor_; }
    std::int64_t GetMana() const { return mana_ ^ xor_; }
    void SetGold(std::int64_t value) { gold_ = value ^ xor_; }
    void SetMana(std::int64_t value) { mana_ = value ^ xor_; }
    // Copies the plain amounts of data into this record's public fields (the copy to write).
    void Decrypt(const UserData& data);

    ONAIR_JSON_FIELDS(Gold, ManaDust, TotalPlayTime, TotalPlayCount, ServerSavedTime, ServerLoadedTime,
                      AdviceReviewCount, Option, CashItems, BuyedItems, ShopLimits, LastLoginDayTime,
                      TotalLoginDayCount, Opening, TutorialID, LastSelectedCharId, CharList, StageList, TrainingList,
                      Inventory, MissionCounter, RewardChallenges, CompleteChallenges, LiveCounter, ScoreRecoder,
                      RestoreDatas, Val1, Val2)

private:
    // migration steps
    void MigrateChars();
    void MigrateShopLimits();
    void MigrateTraining();

    std::int64_t xor_ = 0;
    std::int64_t gold_ = 0;
    std::int64_t mana_ = 0;
};

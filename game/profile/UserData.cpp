/*
 * Brings a loaded save into a state the game can run on and keeps the currencies masked in memory.
 * Repair works on the plain fields as they were read. Init then drops entries without a table row,
 * adds records for new rows, arms the pity counters, prepares the inventory and finally moves Gold
 * and ManaDust behind the mask. Repair has to come before Init, since the public currency fields
 * read 0 afterwards. For writing, Decrypt fills a copy with the plain amounts again.
 */
#include "profile/UserData.h"

#include <algorithm>
#include <limits>
#include <span>
#include <unordered_set>

#include "core/EnumUtil.h"
#include "data/DataParserError.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "data/CHAR_INFO.h"
#include "data/SHOP_INFO.h"
#include "data/TRANING_INFO.h"

namespace {

// Entries naming rows the current tables lack are dropped only when the tables are whole:
// a table that failed to load is empty, and pruning against it would throw progress away.
bool TablesWhole() { return !DataParserError::Value; }

// Erases the entries for which missing returns true. The log key contains what, so each kind of
// entry has its own warning.
template <typename List, typename Missing>
void DropMissing(List& list, Missing missing, const char* what) {
    const auto removed = std::erase_if(list, missing);
    if (removed > 0) {
        engine::Log::Once(engine::LogLevel::Warning, std::string("UserData:drop:") + what,
                          "UserData: dropped " + std::to_string(removed) + " saved " + what +
                              " the current tables no longer have");
    }
}

// The rows of a table in file order; none without the table.
template <typename TTable>
std::span<const typename std::remove_cvref_t<decltype(std::declval<TTable>().DataList())>::value_type> RowsOf(
    const TTable* table) {
    if (table == nullptr) return {};
    return table->DataList();
}

bool IsKnownSpec(eSpec spec) { return spec == eSpec::None || spec == eSpec::Low || spec == eSpec::High; }

}  // namespace

// A new record passes through here too: its empty lists are filled from the tables and its pity
// counters of -1 get a first draw.
void UserData::Init() {
    MigrateChars();
    MigrateShopLimits();
    MigrateTraining();
    InitVal1(false);
    InitVal2(false);
    Inventory.Init();
    InitSecure();
}

void UserData::MigrateChars() {
    const auto rows = RowsOf(CHAR_INFO::Table());
    if (TablesWhole() && !rows.empty()) {
        DropMissing(CharList, [](const UserChar& c) { return c.Data() == nullptr; }, "characters");
    }
    // Equal counts end the step here. Otherwise just the ids not yet held are appended, so saved
    // records keep their place and state, and a repeated table row adds one record.
    if (CharList.size() == rows.size()) return;
    std::unordered_set<std::string> held;
    for (const UserChar& c : CharList) held.insert(c.CharID);
    for (const CharInfo& row : rows) {
        if (held.insert(row.CharID()).second) CharList.push_back(UserChar::Create(row.CharID()));
    }
}

void UserData::MigrateShopLimits() {
    std::vector<const ShopInfo*> daily;
    const auto shops = RowsOf(SHOP_INFO::Table());
    for (const ShopInfo& row : shops) {
        if (row.LimitedType == eLimitedType::Daily) daily.push_back(&row);
    }
    // Pruning compares with the whole shop table, not just its daily rows: a limit whose product
    // is still listed but no longer daily stays.
    if (TablesWhole() && !shops.empty()) {
        std::unordered_set<std::string> known;
        for (const ShopInfo& row : shops) known.insert(row.ProductID());
        DropMissing(ShopLimits, [&](const UserShopLimit& l) { return !known.contains(l.Key); }, "shop limits");
    }
    if (ShopLimits.size() == daily.size()) return;
    std::unordered_set<std::string> held;
    for (const UserShopLimit& l : ShopLimits) held.insert(l.Key);
    for (const ShopInfo* row : daily) {
        if (held.insert(row->ProductID()).second) {
            ShopLimits.emplace_back(row->ProductID(), eLimitedType::Daily, row->LimitedValue());
        }
    }
}

void UserData::MigrateTraining() {
    const auto rows = RowsOf(TRANING_INFO::Table());
    if (TablesWhole() && !rows.empty()) {
        DropMissing(TrainingList, [](const UserTraining& t) { return TRANING_INFO::Get(t.TrainingID) == nullptr; },
                    "training records");
    }
    if (TrainingList.size() == rows.size()) return;
    std::unordered_set<std::string> held;
    for (const UserTraining& t : TrainingList) held.insert(t.TrainingID);
    for (const TraningInfo& row : rows) {
        if (held.insert(row.TraningID()).second) TrainingList.emplace_back(row.TraningID());
    }
}

namespace {

constexpr int kHighestVal1 = 10020;
constexpr int kHighestVal2 = 10200;

}  // namespace

// Needs the record before InitSecure: later Gold reads 0 and a negative amount would go unnoticed.
// Bad entries of one kind are gathered in a flag first, so ten negative live counters give one log
// line, not ten.
bool UserData::Repair(eLanguage languageFallback) {
    bool changed = false;
    auto note = [&changed](const std::string& what) {
        engine::Log::Write(engine::LogLevel::Warning, "UserData: the save held " + what + "; a safe value is used");
        changed = true;
    };
    if (Gold < 0) {
        note("negative gold");
        Gold = 0;
    }
    if (ManaDust < 0) {
        note("negative mana dust");
        ManaDust = 0;
    }
    if (!EnumIsDefined(Option.Language)) {
        note("an unknown language");
        Option.Language = languageFallback;
    }
    if (!IsKnownSpec(Option.Spec)) {
        note("an unknown quality");
        Option.Spec = eSpec::High;
    }
    if (std::erase_if(ShopLimits, [](const UserShopLimit& l) { return !EnumIsDefined(l.LimitedType); }) > 0) {
        note("a shop limit of an unknown kind");
    }
    bool limitOutOfRange = false;
    for (UserShopLimit& limit : ShopLimits) {
        // a negative count or limit would sell more than the row allows
        const int count = std::max(limit.Count, 0);
        const int max = std::max(limit.Max, 0);
        limitOutOfRange = limitOutOfRange || count != limit.Count || max != limit.Max;
        limit.Count = count;
        limit.Max = max;
    }
    if (limitOutOfRange) note("a shop limit count out of range");
    bool liveOutOfRange = false;
    for (UserLiveCount& entry : LiveCounter.List) {
        const int count = std::max(entry.Count, 0);
        liveOutOfRange = liveOutOfRange || count != entry.Count;
        entry.Count = count;
    }
    if (liveOutOfRange) note("a live counter out of range");
    // The pity counters count down from at most 10020 and 10200; -1 arms them again. Below -1
    // a counter never reaches its threshold, so the pity would stop for good.
    if (Val1 < -1 || Val1 > kHighestVal1) {
        note("an epic pity counter out of range");
        // For example, -7 becomes -1, which InitVal1 then replaces with a new draw, while 20000
        // becomes 10020.
        Val1 = Val1 < -1 ? -1 : kHighestVal1;
    }
    if (Val2 < -1 || Val2 > kHighestVal2) {
        note("a legendary pity counter out of range");
        Val2 = Val2 < -1 ? -1 : kHighestVal2;
    }
    // Works before Inventory.Init, because it reads the saved items and not the key index.
    if (Inventory.RepairKeys()) note("an item key counter that would give a key again");
    auto unknownMission = [](const UserMission& m) { return !EnumIsDefined(m.Type); };
    bool droppedMission = std::erase_if(MissionCounter.AllMissions, unknownMission) > 0;
    for (UserCharMission& c : MissionCounter.CharMissions) {
        // The erase stands left of the || so that it runs for each character; the other way round,
        // the first hit would stop the cleaning of the rest.
        droppedMission = std::erase_if(c.Missions, unknownMission) > 0 || droppedMission;
    }
    if (droppedMission) note("a mission counter of an unknown kind");
    return changed;
}

// The test for -1 comes first, so even with force such a counter gets a draw and not the ceiling.
// Without force, a running value such as 15 is left alone.
void UserData::InitVal1(bool force) {
    if (Val1 == -1) {
        Val1 = engine::Random::Range(1, 21);
    } else if (force || Val1 == 0 || Val1 == 10000) {
        Val1 = kHighestVal1;
    }
}

// Takes the same steps as InitVal1, with a later first draw and a higher ceiling.
void UserData::InitVal2(bool force) {
    if (Val2 == -1) {
        Val2 = engine::Random::Range(51, 81);
    } else if (force || Val2 == 0 || Val2 == 10000) {
        Val2 = kHighestVal2;
    }
}

// Meant to run once on plain amounts: a second call would mask the zeros it left in the public
// fields, and both currencies would be lost.
void UserData::InitSecure() {
    xor_ = static_cast<std::int64_t>(engine::Random::Range(0, 10000)) + engine::Random::Range(0, 10000) +
           engine::Random::Range(0, 10000);
    // XOR with the same code undoes itself: gold 100 with code 7 is kept as 99, and 99 ^ 7 gives
    // 100 again.
    gold_ = Gold ^ xor_;
    mana_ = ManaDust ^ xor_;
    Gold = 0;
    ManaDust = 0;
}

// Reads through the getters, so data must have gone through InitSecure; before that they return 0,
// whatever its public fields hold.
void UserData::Decrypt(const UserData& data) {
    Gold = data.GetGold();
    ManaDust = data.GetMana();
}

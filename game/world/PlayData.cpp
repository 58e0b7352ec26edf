/*
 * Keeps the state of a run: experience and level, kill chain, gold, stat levels, job points and
 * current stage. ResetData prepares it by clearing the old values, reading the chain and job
 * limits and switching Update on. Kills come in through SetExp, which counts the chain and moves
 * its deadline; Update watches that deadline and pays the collected bonus through SetExp again,
 * this time not as a kill. Level, gold and job changes are written before their PlayDataHooks
 * calls, so listeners read the new values.
 */
#include "world/PlayData.h"

#include <algorithm>
#include <optional>

#include "core/UtilRandom.h"
#include "data/CHAR_INFO.h"
#include "data/CHAR_LV_INFO.h"
#include "data/CHAR_STAT_UP_INFO.h"
#include "data/COMMON_INFO.h"
#include "data/DIFFICULTYSTAGE_INFO.h"
#include "data/EnumsItem.h"
#include "data/LiveRewardHooks.h"
#include "data/STAGE_KEY_INFO.h"
#include "data/WEAPON_INFO.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/runtime/Time.h"
#include "profile/USER.h"
#include "world/GameType.h"
#include "world/EffectCtrl.h"
#include "world/PlayDataHooks.h"

namespace {

// The bonus factor of a chain at this kill: the tier moves at 10 and 20 kills.
float ChainBonusFactor(int count) {
    // The count already includes the current kill, so the tenth kill is the first to use the
    // second factor.
    if (count <= 9) return COMMON_INFO::GetValue<float>("CHAINKILL_BONUS_1");
    if (count <= 19) return COMMON_INFO::GetValue<float>("CHAINKILL_BONUS_2");
    return COMMON_INFO::GetValue<float>("CHAINKILL_BONUS_3");
}

}  // namespace

// ---- MainCharInfo ----

const WeaponInfo* PlayData::MainCharInfo::WeaponData() const { return WEAPON_INFO::Get(WeaponID()); }

// Adds up the character row, the level row and the option total; a source that is absent counts as
// 0.
float PlayData::MainCharInfo::FindGoodItem() const {
    float total = CharData != nullptr ? CharData->FindGoodItem : 0.0f;
    if (CharLvData != nullptr) total += CharLvData->FindGoodItem;
    return total + PlayDataHooks::MainCharTotal(eOptionType::FindGoodItem).value_or(0.0f);
}

void PlayData::MainCharInfo::Reset() {
    mWeaponID = std::string();
    mExp = 0;
    mPoint = 0;
    mKill = 0;
    mGold = 0;
    mCharStatLevels.clear();
    CharData = nullptr;
    // Going through SetLevel also fetches the row of level 1, so mLevel and CharLvData agree after
    // a reset.
    SetLevel(1);
}

void PlayData::MainCharInfo::SetLevel(int lv) {
    mLevel = lv;
    // The row can be null for a level the table lacks, so code that reads CharLvData tests it
    // first.
    CharLvData = CHAR_LV_INFO::Get(lv, false);
}

void PlayData::MainCharInfo::SetCharStatLevel(eOptionType type, int level) {
    mCharStatLevels[type] = level;
    PlayDataHooks::StatLevelChanged.Call(type);
}

int PlayData::MainCharInfo::GetCharStatLevel(eOptionType type) const {
    const auto it = mCharStatLevels.find(type);
    return it != mCharStatLevels.end() ? it->second.Get() : 0;
}

void PlayData::MainCharInfo::ResetCharStat() {
    mCharStatLevels.clear();
    // Points are recomputed from the level, not summed from the cleared stats, so unspent points
    // are replaced and not counted twice.
    mPoint = CHAR_LV_INFO::GetTotalPoint(Level());
    PlayDataHooks::StatLevelChanged.Call(eOptionType::Health);
    PlayDataHooks::StatLevelChanged.Call(eOptionType::Range);
}

// ---- run control ----

void PlayData::OnAwake() {
    // Chat rewards are paid into the run and the profile from the moment a run state exists.
    // The hooks go through Inst so they never reach a destroyed run state.
    LiveRewardHooks::AddRunExp = [](int exp) { PlayData::Inst()->SetExp(exp, false, false, false); };
    LiveRewardHooks::AddRunGold = [](int gold) { PlayData::Inst()->AddGold(gold); };
    LiveRewardHooks::AddItem = [](const std::string& itemID, int num) { USER::AddItem(itemID, num); };
    // A mana dust handler that is already installed stays; the three hooks above are replaced each
    // time.
    if (!LiveRewardHooks::AddManaDust) {
        LiveRewardHooks::AddManaDust = [](int mana) { USER::AddManaDust(mana, true); };
    }
    // the gold text over the player
    EffectCtrl::InstallPlayDataHooks();
}

void PlayData::Update() {
    if (IsUpdate) UpdateBonusExp();
}

void PlayData::ResetData() {
    // Must come before the limits are read, because it sets them to 0. In the other order
    // ChainKillMin would stay 0 and the first kill would already count as a chain.
    ResetValue();
    ChainKillMin = COMMON_INFO::GetValue<int>("CHAINKILL_MIN");
    ChainKillDuration = static_cast<float>(COMMON_INFO::GetValue<int>("CHAINKILL_DURATION"));
    UpgradeJobLV = COMMON_INFO::GetValue<int>("UPGRADEJOB_LV");
    InitClassPoint();
    IsUpdate = true;
}

void PlayData::ResetValue() {
    MainCharData.Reset();
    BonusExpTime = 0.0f;
    ChainKillCount = 0;
    ChainKillExp = 0;
    ChainKillMin = 0;
    ChainKillDuration = 0.0f;
    UpgradeJobID.clear();
    UpgradeJobLV = 0;
    DifficultyID.clear();
    StageKeyData = nullptr;
    SetViewer(0);
    SetLike(0);
    Donation = 0;
    Request = 0;
    LiveTime = 0.0f;
    LastStage = 1;
    JobPoints.clear();
    HealCounts.clear();
    IsUpdate = false;
}

void PlayData::InitClassPoint() {
    // AddJobPoint raises only types listed here, and this order decides between equal points in
    // RandJobs.
    JobPoints = {{eWeaponType::AR, 0}, {eWeaponType::SMG, 0}, {eWeaponType::SR, 0}, {eWeaponType::MG, 0},
                 {eWeaponType::SG, 0}};
}

void PlayData::SetChar(std::string_view charID) { MainCharData.CharData = CHAR_INFO::Get(charID); }

void PlayData::SetDifficulty(std::string_view difficultyID) {
    DifficultyID = std::string(difficultyID);
    StageOrders = DIFFICULTYSTAGE_INFO::GetOrders(difficultyID);
}

void PlayData::SetStage(int order) {
    LastStage = order;
    HealCounts.clear();
    const DifficultyStageInfo* row = DIFFICULTYSTAGE_INFO::Get(DifficultyID, order);
    if (row == nullptr) return;
    const UserStage* played = USER::GetStage(DifficultyID);
    const std::int64_t playCount = played != nullptr ? played->PlayCount : 0;
    // StageID() still names the stage being left here, since StageKeyData changes only on the next
    // line.
    const std::optional<std::string> stageID = DIFFICULTYSTAGE_INFO::GetStageID(*row, playCount, StageID());
    StageKeyData = stageID ? STAGE_KEY_INFO::Get(*stageID) : nullptr;
}

std::string PlayData::StageID() const { return StageKeyData != nullptr ? StageKeyData->StageID() : std::string(); }

engine::Vector3 PlayData::StageStartPos() const {
    return StageKeyData != nullptr ? StageKeyData->StartPoint : engine::Vector3();
}

int PlayData::GetHealCount(const std::string& id) const {
    const auto it = HealCounts.find(id);
    return it != HealCounts.end() ? it->second : 0;
}

// ---- experience, levels, gold and stats ----

void PlayData::SetExp(int exp, bool isKill, bool crit, bool grenade) {
    // The option is a fraction: 0.2 turns 50 experience into 60. It applies to chain bonuses and
    // chat rewards too, as they also come through here.
    if (const std::optional<float> option = PlayDataHooks::MainCharTotal(eOptionType::EXP)) {
        exp = engine::Mathf::RoundToInt((1.0f + *option) * static_cast<float>(exp));
    }
    // The level stays fixed during the loop below; gained levels are counted in added and applied
    // together by OnLevelUp.
    const int level = MainCharData.Level();

    if (isKill) {
        MainCharData.SetKill(MainCharData.Kill() + 1);
        ++ChainKillCount;
        if (ChainKillCount >= ChainKillMin) {
            const int chainExp = MainCharData.CharLvData != nullptr ? MainCharData.CharLvData->ChainKillEXP() : 0;
            // Only collected here and paid when the chain ends. The row is that of the level
            // before this kill's own experience is added.
            ChainKillExp += engine::Mathf::RoundToInt(ChainBonusFactor(ChainKillCount) * static_cast<float>(chainExp));
            PlayDataHooks::ChainKill.Call(ChainKillCount, crit, grenade);
        }
        // Each kill restarts the full waiting time, also one below ChainKillMin.
        BonusExpTime = engine::Time::time() + ChainKillDuration;
    }

    if (exp > 0) {
        int added = 0;
        // Example: level 1 with 30 experience gains 250, and levels 1, 2 and 3 require 100, 150
        // and 200. Level 1 needs 70 and leaves 180, level 2 needs 150 and leaves 30, and level 3
        // keeps those 30, so added is 2. At MAX_LEVEL the loop does not run and the experience is
        // dropped.
        while (level + added < GameType::MAX_LEVEL) {
            const int lv = level + added;
            const CharLvInfo* row = CHAR_LV_INFO::Get(lv, false);
            if (row == nullptr && lv > CHAR_LV_INFO::HighestLevel()) {
                // Past the table's last row there is nothing to level towards.
                engine::Log::Once(engine::LogLevel::Error, "PlayData.MissingLevel." + std::to_string(lv),
                                  "PlayData: no character-level row at or above level " + std::to_string(lv) +
                                      "; the run stays at that level");
                break;
            }
            if (row == nullptr) {
                engine::Log::Once(engine::LogLevel::Warning, "PlayData.LevelHole." + std::to_string(lv),
                                  "PlayData: no character-level row for level " + std::to_string(lv) +
                                      "; it is passed with no experience needed");
            }
            const int need = (row != nullptr ? row->RequirementExp() : 0) - MainCharData.Exp();
            if (exp < need) {
                MainCharData.SetExp(MainCharData.Exp() + exp);
                break;
            }
            MainCharData.SetExp(0);
            exp -= need;
            ++added;
            // Without this stop, a level that has no row, and so needs 0, would be passed with no
            // experience left.
            if (exp <= 0) break;
        }
        if (added > 0) OnLevelUp(added);
    }

    PlayDataHooks::ExpChanged.Call();
}

void PlayData::OnLevelUp(int addLevel) {
    const int oldLevel = MainCharData.Level();
    const int newLevel = oldLevel + addLevel;
    MainCharData.SetLevel(newLevel);
    // Points are paid for each level reached, not only the last: from 3 to 5 the rows of 4 and 5
    // both pay. A level without a row pays none.
    for (int lv = oldLevel + 1; lv <= newLevel; ++lv) {
        if (const CharLvInfo* row = CHAR_LV_INFO::Get(lv, false)) {
            MainCharData.SetPoint(MainCharData.Point() + row->LvPoint());
        }
    }
    PlayDataHooks::LevelUp.Call(oldLevel, newLevel);
}

void PlayData::AddGold(int gold) {
    // The same amount goes to the run's own count and to the profile.
    MainCharData.SetGold(MainCharData.Gold() + gold);
    USER::AddGold(gold, true);
    PlayDataHooks::GoldPicked.Call(gold);
}

float PlayData::GetCharStatValue(eOptionType type) const {
    return CHAR_STAT_UP_INFO::GetValue(type, MainCharData.GetCharStatLevel(type));
}

void PlayData::UpdateBonusExp() {
    if (ChainKillCount <= 0 || engine::Time::time() < BonusExpTime) return;
    if (ChainKillCount >= 10 && MainCharData.CharData != nullptr) {
        const std::string charID = MainCharData.CharData->CharID();
        // Each full ten of the chain counts once: 25 kills give 10 * (25 / 10) = 20, so the
        // missions "10" and "20" go up.
        for (int k = 10; k <= 10 * (ChainKillCount / 10); k += 10) {
            USER::AddMissionCountUp(charID, eMissionType::KillChain, std::to_string(k), 1);
        }
    }
    if (ChainKillExp > 0) {
        const int bonus = ChainKillExp;
        // Passed as no kill, so the payout neither lengthens the chain nor restarts its time. The
        // hook below gets the amount before the EXP option is applied.
        SetExp(bonus, false, false, false);
        PlayDataHooks::BonusExp.Call(bonus);
    }
    ChainKillCount = 0;
    ChainKillExp = 0;
    BonusExpTime = 0.0f;
}

// ---- jobs ----

void PlayData::AddJobPoint(eWeaponType weaponType, int add) {
    for (JobPoint& entry : JobPoints) {
        if (entry.WeaponType == weaponType) {
            entry.Point += add;
            return;
        }
    }
}

// True at most until a job is chosen; UpgradeJobID stays set until ResetValue clears it.
bool PlayData::IsJobUpgrade() const { return UpgradeJobID.empty() && MainCharData.Level() >= UpgradeJobLV; }

std::vector<eWeaponType> PlayData::RandJobs() const {
    const WeaponInfo* weapon = MainCharData.WeaponData();
    if (weapon == nullptr) {
        engine::Log::Warning("PlayData: job choice without a weapon row for '" + MainCharData.WeaponID() + "'");
    }
    // Without a weapon row no type is left out below, and the middle choice is None.
    const eWeaponType cur = weapon != nullptr ? weapon->WeaponType : eWeaponType::None;

    std::vector<JobPoint> ranked;
    std::vector<eWeaponType> empty;
    for (const JobPoint& entry : JobPoints) {
        if (entry.WeaponType == cur) continue;
        if (entry.Point > 0) ranked.push_back(entry);
        if (entry.Point == 0) empty.push_back(entry.WeaponType);
    }
    // Most points first; the stable sort keeps equal points in JobPoints order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const JobPoint& a, const JobPoint& b) { return a.Point > b.Point; });

    // Takes the ranked type at that position, else a random one without points, which is removed
    // so the second pick cannot repeat it. None is given when both lists run out.
    auto pick = [&](std::size_t position) {
        if (position < ranked.size()) return ranked[position].WeaponType;
        if (empty.empty()) return eWeaponType::None;
        const int index = Util::RandRange(0, static_cast<int>(empty.size()) - 1);
        const eWeaponType type = empty[static_cast<std::size_t>(index)];
        empty.erase(empty.begin() + index);
        return type;
    };
    const eWeaponType first = pick(0);
    const eWeaponType second = pick(1);
    // The current type stands in the middle. With AR in hand, SR at 8, SMG at 5 and the others at
    // 0, the result is SR, AR, SMG; with SMG at 0 too, the last is drawn from SMG, MG and SG.
    return {first, cur, second};
}

void PlayData::UpgradeJob(const std::string& upgradeJobID) {
    UpgradeJobID = upgradeJobID;
    PlayDataHooks::JobUpgraded.Call(upgradeJobID);
}

#pragma once
// PlayData: the persistent state of the current run, made on first use. It outlives the
// stage scenes; the lobby's Play starts a run with ResetData and the way back to the lobby
// clears it with ResetValue. Its only per-frame work is paying the chain-kill bonus.

#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/PlainTemplate.h"
#include "core/SecureConverter.h"
#include "data/EnumsChar.h"
#include "engine/base/Vector3.h"

class CharInfo;
class CharLvInfo;
class StageKeyInfo;
class WeaponInfo;

class PlayData final : public PlainDontDestroy<PlayData> {
public:
    // The run's player character. Only the weapon is set during a run; helmet, body and
    // skin are carried as they are.
    class MainCharInfo {
    public:
        std::string WeaponID() const { return mWeaponID.Get(); }
        void SetWeaponID(const std::string& id) { mWeaponID = id; }
        std::string HelmetID() const { return mHelmetID.Get(); }
        std::string BodyID() const { return mBodyID.Get(); }
        std::string SkinID() const { return mSkinID.Get(); }
        int Point() const { return mPoint.Get(); }
        void SetPoint(int point) { mPoint = point; }
        int Exp() const { return mExp.Get(); }
        void SetExp(int exp) { mExp = exp; }
        int Level() const { return mLevel.Get(); }
        int Kill() const { return mKill.Get(); }
        void SetKill(int kill) { mKill = kill; }
        int Gold() const { return mGold.Get(); }
        void SetGold(int gold) { mGold = gold; }

        const CharInfo* CharData = nullptr;
        const CharLvInfo* CharLvData = nullptr;

        // the weapon row of WeaponID; none without one
        const WeaponInfo* WeaponData() const;
        // the character's, the level's and the player character's find-good-item bonus
        float FindGoodItem() const;
        // at least one stat-upgrade level is set
        bool HasStatPoint() const { return !mCharStatLevels.empty(); }

        void Reset();
        void SetLevel(int lv);
        void SetCharStatLevel(eOptionType type, int level);
        int GetCharStatLevel(eOptionType type) const;
        // Empties the stat levels and gives back every point of the levels reached.
        void ResetCharStat();
        void OnChangePoint() {}

    private:
        Masked<std::string> mWeaponID;
        Masked<std::string> mHelmetID;
        Masked<std::string> mBodyID;
        Masked<std::string> mSkinID;
        Masked<int> mPoint;
        Masked<int> mExp;
        Masked<int> mLevel{1};
        Masked<int> mKill;
        Masked<int> mGold;
        std::unordered_map<eOptionType, Masked<int>> mCharStatLevels;
    };

    struct JobPoint {
        eWeaponType WeaponType = eWeaponType::None;
        int Point = 0;
    };

    // run control
    bool IsPlaying = false;
    void ResetData();
    void ResetValue();
    void InitClassPoint();
    void SetChar(std::string_view charID);
    void SetWeapon(const std::string& weaponID) { MainCharData.SetWeaponID(weaponID); }
    void SetDifficulty(std::string_view difficultyID);
    bool IsRemainNextStage() const { return !StageOrders.empty(); }
    // Empties the heal counts and picks the stage of that order; an order the difficulty
    // lacks leaves the current stage as it was.
    void SetStage(int order);
    std::string StageID() const;
    engine::Vector3 StageStartPos() const;
    void AddHealCount(const std::string& id) { ++HealCounts[id]; }
    int GetHealCount(const std::string& id) const;

    // experience, levels, gold and stats
    // Counts a kill into the chain when isKill, then adds the experience (scaled by the
    // player character's EXP option) level by level up to the highest level.
    void SetExp(int exp, bool isKill, bool crit, bool grenade);
    void OnLevelUp(int addLevel);
    // run gold and profile gold, with the gold text over the player character
    void AddGold(int gold);
    float GetCharStatValue(eOptionType type) const;

    // jobs
    void AddJobPoint(eWeaponType weaponType, int add);
    bool IsJobUpgrade() const;
    // [first pick, the run weapon's type, second pick]: the other types with the most
    // points, filled up with random types without points.
    std::vector<eWeaponType> RandJobs() const;
    void UpgradeJob(const std::string& upgradeJobID);

    // the chain-kill payout, due once the chain window has passed
    void UpdateBonusExp();

    // broadcast counters
    int Viewer() const { return mViewer.Get(); }
    void SetViewer(int viewer) { mViewer = viewer; }
    int Like() const { return mLike.Get(); }
    void SetLike(int like) { mLike = like; }

    float BonusExpTime = 0.0f;
    int ChainKillCount = 0;
    int ChainKillExp = 0;
    int ChainKillMin = 3;
    float ChainKillDuration = 2.5f;
    std::string UpgradeJobID;
    int UpgradeJobLV = 15;
    std::string DifficultyID;
    const StageKeyInfo* StageKeyData = nullptr;
    std::queue<int> StageOrders;
    std::unordered_map<std::string, int> HealCounts;
    bool IsUpdate = false;
    MainCharInfo MainCharData;
    std::vector<JobPoint> JobPoints;
    int Donation = 0;
    int Request = 0;
    float LiveTime = 0.0f;
    int LastStage = 1;

protected:
    void OnAwake() override;
    void Update() override;

private:
    Masked<int> mViewer;
    Masked<int> mLike;
};

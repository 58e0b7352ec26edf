// A run of the first difficulty, played as a returning player plays it and only through the
// input layer: the title's tap, the character tapped in the lobby and its Play, the weapon
// card, then stage after stage fought with the keyboard by the scripted player
// (tests/support/StageFighter.h) down to each stage's elite or boss, to the clear. On the way
// it spends its level-up points, takes its job, opens the supply boxes, lives on the food and
// rounds the monsters drop, takes a weapon found on the ground, and is revived with gold at
// its death; the clear goes through the ending to the result with its rewards. The result's
// button leads back to the lobby, whose currency bar shows the gold the saved profile holds
// with the run's records.
//
// The player plays at the low quality (thirty frames a second), which keeps the run short
// under the sanitizers. The seed is one where the scripted player clears the eight stages
// with one death; a change of content or of the player may need another (the failure says
// which stage the run ended in).
//
// The lobby, a stage, the game-over window, the result and the lobby after it are kept under
// build/ as e2e-*.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>

#include "ShippedRunFixture.h"
#include "characters/EnemyChar.h"
#include "core/GameCtrl.h"
#include "characters/MainChar.h"
#include "data/DIFFICULTYSTAGE_INFO.h"
#include "data/records/MonsterInfo.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Headless.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/USER.h"
#include "profile/UserStage.h"
#include "screens/UIWindowEndingScene.h"
#include "screens/UIWindowGameOver.h"
#include "screens/UIWindowGameResult.h"
#include "screens/UIWindowLobbyHud.h"
#include "support/StageFighter.h"
#include "world/WorldMain.h"

namespace {

// The returning player plays at the low quality, whose frames are a thirtieth of a second.
constexpr float kLowQualityFrame = 1.0f / 30.0f;
// a seed of the game's draws with which the scripted player clears the difficulty
constexpr std::uint32_t kClearingSeed = 173;

bool WaitFor(const std::function<bool()>& condition, int maxFrames) {
    return engine::Headless::RunUntil(condition, maxFrames, kLowQualityFrame);
}

class WholeRun : public e2e_support::ShippedRunFixture {
protected:
    WholeRun() : ShippedRunFixture("wholerun", kClearingSeed) {}

    // an elite or a boss standing in the stage
    static bool EliteOrBoss() {
        for (BaseChar* c : CharManager::Inst()->All()) {
            const auto* enemy = dynamic_cast<const EnemyChar*>(c);
            const MonsterInfo* row = enemy ? enemy->MonsterData() : nullptr;
            if (row && enemy->IsLive() &&
                (row->MonsterType == eMonsterType::Elite || row->MonsterType == eMonsterType::Boss)) {
                return true;
            }
        }
        return false;
    }
    // the windows showing, for a wait that gives up
    static std::string Windows() {
        std::string out = "; showing:";
        for (const UIWindow* window : engine::FindObjectsOfType<UIWindow>()) {
            if (window->IsShow()) out += " " + window->gameObject()->name();
        }
        return out;
    }
    static std::int64_t Gold() { return USER::Data().GetGold(); }
};

TEST_F(WholeRun, TheFirstDifficultyFromThePlayTapThroughItsStagesToTheClearTheResultAndTheSavedRecords) {
    // a player who has trained every course to its top, has the healer Anariel, has saved
    // enough for the paid supply boxes and a revival, and plays at the low quality
    EnterLobby([] {
        for (const char* course : {"T_HEALTH", "T_DAMAGE", "T_CRIT", "T_RELOAD", "T_GOLD", "T_EXP"}) {
            while (USER::AddTrainingLv(course)) {
            }
        }
        USER::GetChar("2")->Unlock();
        USER::AddGold(20000, false);
        USER::Data().Option.Spec = eSpec::Low;
        GameCtrl::UpdateSpec();
    });
    const int playsBefore = USER::Data().TotalPlayCount;
    const UserStage* difficulty = USER::GetStage("1");
    const std::int64_t difficultyPlaysBefore = difficulty ? difficulty->PlayCount : 0;
    Frames(30);
    Shoot("e2e-lobby.png");
    TapPlay("2");
    PlayData* run = PlayData::Inst();
    ASSERT_TRUE(WaitFor([] { return testing_support::StageFighter::ChooseWeapon(); }, 1200)) << "the weapon choice";
    ASSERT_TRUE(WaitFor([] { return WorldMain::IsValid() && WorldMain::Inst()->IsStart; }, 2400));
    const int stages = static_cast<int>(DIFFICULTYSTAGE_INFO::GetOrders("1").size());

    // Stage after stage to the clear; the death on the way is revived with gold (a second
    // death would end the run in the result).
    testing_support::StageFighter fighter({.OpenBoxes = true, .TakeWeapon = true, .TakeJob = true, .ReviveWithGold = true});
    std::set<int> leaders;  // the stages whose elite or boss came
    bool died = false;
    std::int64_t goldAtDeath = -1;
    std::int64_t goldRevived = -1;
    const auto runEnded = [] { return UIWindowManager::IsShow<UIWindowGameResult>(); };
    int frames = 0;  // the elite or boss stands for many: a look every tenth frame finds it
    int order = 1;
    for (;; ++order) {
        ASSERT_EQ(WorldMain::Inst()->StageOrder, order);
        ASSERT_TRUE(WaitFor([&] {
            if (Spawner().CurState == SpawnManager::eState::End || runEnded()) return true;
            if (++frames % 10 == 0 && EliteOrBoss()) leaders.insert(order);
            if (!died && UIWindowManager::IsShow<UIWindowGameOver>()) {
                died = true;
                goldAtDeath = Gold();
                Shoot("e2e-gameover.png");
            }
            if (died && goldRevived < 0 && !UIWindowManager::IsShow<UIWindowGameOver>()) goldRevived = Gold();
            fighter.Step();
            return false;
        }, 60000)) << "stage " << order << Standing();
        fighter.ReleaseAll();
        ASSERT_FALSE(runEnded()) << "the run ended at the second death in stage " << order << Standing();
        EXPECT_TRUE(leaders.count(order)) << "stage " << order << " ended on its elite or boss";
        if (order == 2) Shoot("e2e-stage.png");
        if (run->StageOrders.empty()) break;
        // the fighter goes on, closing what it opened, while the next stage is built
        ASSERT_TRUE(WaitFor([order, &fighter, &runEnded] {
            fighter.Step();
            return runEnded() || (WorldMain::Inst()->StageOrder == order + 1 && !WorldMain::Inst()->IsLoadStage);
        }, 2400)) << "stage " << order + 1 << " built" << Windows();
        ASSERT_FALSE(runEnded()) << "the run ended between stages " << order << " and " << order + 1;
    }
    ASSERT_EQ(order, stages) << "the clear comes after the last stage";
    ASSERT_TRUE(died) << "the player died";
    EXPECT_EQ(goldAtDeath - goldRevived, UIWindowGameOver::kRevivalGold) << "the revival paid with gold";
    EXPECT_GT(run->MainCharData.Level(), 1);
    EXPECT_GT(run->MainCharData.GetCharStatLevel(eOptionType::Health) + run->MainCharData.GetCharStatLevel(eOptionType::Damage), 0)
        << "level-up points spent";
    EXPECT_TRUE(fighter.JobTaken) << "the job, at level " << run->MainCharData.Level();
    EXPECT_FALSE(fighter.WeaponTaken.empty()) << "a weapon found on the ground";
    EXPECT_GT(fighter.BoxesTried, 0) << "a supply box opened";

    // the clear goes through the ending to the result
    ASSERT_TRUE(WaitFor([] { return WorldMain::Inst()->IsClear; }, 600)) << "the clear";
    ASSERT_TRUE(WaitFor([] {
        auto* ending = UIWindowManager::Find<UIWindowEndingScene>();
        return ending && ending->IsShow() && ending->TouchBtn && ending->TouchBtn->interactable();
    }, 1200)) << "the ending";
    testing_support::TapUI(UIWindowManager::Find<UIWindowEndingScene>()->TouchBtn.get());
    ASSERT_TRUE(WaitFor(runEnded, 1200)) << "the result";
    const std::int64_t goldBeforeRewards = Gold();
    const int viewers = run->Viewer();
    UIWindowGameResult* result = UIWindowManager::Find<UIWindowGameResult>();
    ASSERT_TRUE(WaitFor([result] { return Active(result->LobbyBtn.get()); }, 3600)) << "the result's lobby button";
    Shoot("e2e-result.png");
    EXPECT_GE(Gold(), goldBeforeRewards + viewers / 10) << "the result pays at least its bonus, a tenth of the viewers";
    const int kills = run->MainCharData.Kill();
    const int level = run->MainCharData.Level();
    // a clear is recorded as the stage after the last
    EXPECT_EQ(run->LastStage, stages);
    const int reached = run->LastStage + 1;
    testing_support::TapUI(result->LobbyBtn.get());
    ASSERT_TRUE(WaitFor([] { return Active() == "Lobby" && LobbyMain::IsValid() && LobbyMain::Inst()->IsStart; }, 1200))
        << "back in the lobby";
    Frames(30);
    Shoot("e2e-lobby-after.png");

    // the currency bar and the saved profile hold the gold and the run's records
    ASSERT_TRUE(UIWindowLobbyHud::Inst);
    EXPECT_EQ(UIWindowLobbyHud::Inst->Gold->text(), engine::Format("{0:N0}", Gold())) << "the currency bar";
    const UserData saved = Saved();
    EXPECT_EQ(saved.Gold, Gold()) << "the gold saved";
    EXPECT_EQ(saved.ScoreRecoder.ClearStage, reached) << "the last stage cleared";
    EXPECT_EQ(saved.ScoreRecoder.Kill, kills);
    EXPECT_EQ(saved.ScoreRecoder.Level, level);
    EXPECT_EQ(saved.ScoreRecoder.Viewer, viewers);
    EXPECT_EQ(saved.TotalPlayCount, playsBefore + 1) << "the run counted";
    const auto played = std::find_if(saved.StageList.begin(), saved.StageList.end(),
                                     [](const UserStage& stage) { return stage.DifficultyID == "1"; });
    ASSERT_NE(played, saved.StageList.end());
    EXPECT_EQ(played->PlayCount, difficultyPlaysBefore + 1) << "the run counted for its difficulty";
}

}  // namespace

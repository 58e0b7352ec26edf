// The stage scene's flow on the game's own start-up and the shipped tables: the set-up and
// drop-in, the stage banner's orders, a one-stage run straight to the clear and the ending,
// death with its one revival, giving up, the back-key block and the pause hook. The windows of
// the run's end are plain stand-ins registered under their names, so the flow is seen opening
// them by name.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "characters/Shadow.h"
#include "characters/SpawnManager.h"
#include "core/GameCtrl.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PointLight.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreensFixture.h"
#include "support/RunWindows.h"
#include "data/records/SkillInfo.h"
#include "ui/UIFillButton.h"
#include "ui/UIItemBuff.h"
#include "ui/UIMinimap.h"
#include "ui/UISystem.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "profile/USER.h"
#include "world/BuffData.h"
#include "world/DayNightEffects.h"
#include "world/PlayData.h"
#include "world/WorldMain.h"

namespace {

// Adds nothing to the window base class; it only gives the templates below a concrete type whose
// opening and closing can be observed.
class StandIn final : public UIWindow {};

constexpr const char* kStandIns[] = {"UIWindowGameOver", "UIWindowGameResult", "UIWindowEndingScene", "UIWindowPause"};

// Drives the real scene flow but replaces its outward calls with recorders. The vectors and the
// counter collect what the flow asked for, and they build up until a test clears them.
class WorldMainTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Hooks are static, so they go back to their defaults before the recorders are installed;
        // TearDown does the same because the recorders capture this fixture.
        WorldMain::ResetHooks();
        for (const char* name : kStandIns) {
            engine::Resources::RegisterTemplate(std::string("UI/Windows/") + name, [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<StandIn>();
            });
        }
        WorldMain::GetHooks().ChatAddRequest = [this](std::string_view kind, std::string_view value) {
            // The hook receives string views, which are copied into a string here because they
            // need not outlive the call.
            requests.push_back(std::string(kind) + " " + std::string(value));
        };
        WorldMain::GetHooks().ShowStageBanner = [this](const std::string& msg) { banners.push_back(msg); };
        WorldMain::GetHooks().InitMinimap = [this](const engine::Rect&, int order) { minimaps.push_back(order); };
        // the shipped monsters come with their behaviours: until then a stage's waves make
        // nothing and it clears at once, so its clear banner holds here
        SpawnManager::ResetHooks();
        // The function passed in is dropped, not called, so the flow that waits for the banner to
        // finish does not go on by itself. A test that wants the clear calls it directly.
        SpawnManager::GetHooks().ShowClear = [this](std::function<void()>) { ++clears; };
    }
    void TearDown() override {
        SpawnManager::ResetHooks();
        WorldMain::ResetHooks();
        ScreensFixture::TearDown();
    }

    // the lobby's Play: a run of character 1 on difficulty 1, then the stage scene; orders
    // replaces the run's queue of stage orders when given
    void Play(std::vector<int> orders = {}) {
        StartGame();
        // The run is begun only once the intro scene is active and its window is up, so start-up
        // has finished before the run data is changed.
        ASSERT_TRUE(RunUntil([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }));
        NewRun(std::move(orders));
    }
    // a new run from wherever the game is, as the lobby's Play starts it
    void NewRun(std::vector<int> orders = {}) {
        PlayData* run = PlayData::Inst();
        // The reset comes first because it would undo the character, difficulty and orders set
        // after it.
        run->ResetData();
        run->SetChar("1");
        run->SetDifficulty("1");
        run->IsPlaying = true;
        if (!orders.empty()) {
            // An empty argument leaves the run's own queue alone; otherwise the queue is emptied
            // and refilled, so that {6} makes a run of exactly one stage, order 6.
            run->StageOrders = {};
            for (int order : orders) run->StageOrders.push(order);
        }
        Loading<UIWindowLoadingMain>::NowLoading(eScene::World);
        // One frame is stepped so that the requested scene is really there before its main object
        // is checked.
        Frames(1);
        ASSERT_TRUE(WorldMain::IsValid());
    }
    static WorldMain& World() { return *WorldMain::Inst(); }
    static bool Shown(const char* window) {
        UIWindow* w = UIWindowManager::Find(window);
        // A window that cannot be found counts as not shown, so this can be asked before the
        // window was ever opened.
        return w && w->IsShow();
    }
    bool Started() {
        return RunUntil([] {
            // The weapon choice is answered on every pass, since the start of the stage would
            // otherwise stay waiting for a player. IsValid is checked before World, which
            // dereferences the instance.
            testing_support::AnswerWeaponChoice();
            return WorldMain::IsValid() && World().IsStart;
        }, 2400);
    }

    std::vector<std::string> requests;
    std::vector<std::string> banners;
    std::vector<int> minimaps;
    int clears = 0;
};

TEST_F(WorldMainTest, TheSceneSetsUpDropsThePlayerInAndStartsTheWaves) {
    Play();
    EXPECT_EQ(World().StageOrder, 1);
    EXPECT_FALSE(World().IsStart);
    ASSERT_NE(PlayData::Inst()->StageKeyData, nullptr);
    const BgManager* map = BgManager::Inst();
    EXPECT_GT(map->BgRect.width, 0.0f) << "the stage's map is built";
    // Monsters are kept to an area 3 units narrower than the map.
    EXPECT_EQ(SpawnManager::Inst()->Area.width, map->BgRect.width - 3.0f);
    EXPECT_TRUE(World().BlockEsc()) << "no player yet";

    ASSERT_TRUE(Started());
    BaseChar* main = CharManager::MainCharInst();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->gameObject()->activeSelf()) << "dropped in";
    EXPECT_FALSE(main->IsSpawning);
    // Either state is right: waves that make nothing can already have run to their end by the time
    // the stage counts as started.
    EXPECT_TRUE(SpawnManager::Inst()->IsUpdate || SpawnManager::Inst()->CurState == SpawnManager::eState::End);
    EXPECT_EQ(banners.size(), 1u);
    // The whole list is compared, so the order of the two requests counts as well as their number.
    EXPECT_EQ(requests, (std::vector<std::string>{"StageStart Normal", "StageStart ALL"}));
    EXPECT_EQ(minimaps, (std::vector<int>{1}));
    EXPECT_FALSE(World().BlockEsc());
    EXPECT_EQ(USER::Data().TotalPlayCount, 1);

    // the stage's camera follows from in front of the stage's plane
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The camera gets to its distance over time, so the test waits for it. The limit of -9.9
    // accepts an approach that has not quite reached -10.
    EXPECT_TRUE(RunUntil([camera] { return camera->transform()->position().z < -9.9f; }, 240)) << "10 units in front";
    auto* player = dynamic_cast<MainChar*>(main);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(DayNightEffects::Inst()->MainPointLight.get(), player->PointLight.get()) << "the player's light";
    // the feed, the minimap and the buff icons live in the battle status window
    auto* status = UIWindowManager::Find<UIWindowWorldMain>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(UISystem::Inst()->transform()->parent(), status->transform());
    EXPECT_EQ(UIMinimap::Inst()->transform()->parent(), status->transform());
    EXPECT_EQ(UIItemBuff::Area.get(), status->RectBuff->transform());
}

TEST_F(WorldMainTest, TheDropInsShadowStaysOnTheGroundAndTheLandedPlayersBuffShowsInTheStatusWindow) {
    Play();
    // Waits for the moment in the middle of the drop: the player exists, is visible, is still
    // spawning and already has its shadow. Stopping at the first pass would miss one of these.
    ASSERT_TRUE(RunUntil([] {
        testing_support::AnswerWeaponChoice();
        const BaseChar* main = CharManager::MainCharInst();
        return main && main->IsSpawning && main->gameObject()->activeInHierarchy() && main->GetShadow();
    }, 2400));
    Frames(5);
    BaseChar* main = CharManager::MainCharInst();
    const Shadow* shadow = main->GetShadow();
    ASSERT_TRUE(main->IsSpawning);
    // A gap of more than one unit shows that the shadow does not simply hang on the falling body.
    EXPECT_LT(shadow->transform()->position().y, main->transform()->position().y - 1.0f)
        << "the shadow waits on the ground under the falling player";

    ASSERT_TRUE(Started());
    EXPECT_NEAR(shadow->transform()->position().y, main->transform()->position().y, 1e-3f) << "landed on it";
    const engine::Transform* area = UIWindowManager::Find<UIWindowWorldMain>()->RectBuff->transform();
    // Only direct children that are active and carry a buff icon are counted, so other content and
    // icons that are switched off do not disturb the number.
    const auto shown = [area] {
        int count = 0;
        for (int i = 0; i < area->childCount(); ++i) {
            const engine::Transform* child = area->GetChild(i);
            if (child->gameObject()->activeSelf() && child->GetComponent<UIItemBuff>()) ++count;
        }
        return count;
    };
    // The count is compared with the one before, because the player may already have icons when
    // the stage starts.
    const int before = shown();
    main->AddBuff(BuffData::Create("BUFF_ADRENALINE", 5.0f, {}));
    EXPECT_EQ(shown(), before + 1);
}

TEST_F(WorldMainTest, ThePlayersShootTestReadsTheHeldShootButton) {
    Play();
    ASSERT_TRUE(Started());
    BaseChar* main = CharManager::MainCharInst();
    // UnderAttack is a callable that the stage fills in; it is checked for being set before it is
    // called.
    ASSERT_TRUE(main->UnderAttack) << "the player's dragon fires while it holds";
    UIWindowControl* control = UIWindowControl::This.get();
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(main->UnderAttack());
    control->OnShoot(true);
    EXPECT_TRUE(main->UnderAttack());
    control->OnShoot(false);
    EXPECT_FALSE(main->UnderAttack());
}

TEST_F(WorldMainTest, ARaisedHealthStatRaisesThePlayersHealthAtOnceWithoutFillingIt) {
    Play();
    ASSERT_TRUE(Started());
    BaseChar* main = CharManager::MainCharInst();
    const int max = main->MaxHP;
    // Starting 10 short tells the three possible results apart. With a maximum of 100 and a gain
    // of 5, health should go from 90 to 95: a refill would give 105, and no growth would leave 90.
    main->HP = max - 10;
    const int hp = main->HP;
    PlayData::MainCharInfo& run = PlayData::Inst()->MainCharData;
    // Only the run's data is changed here, with no call on the character, so the new maximum has
    // to reach the player by itself.
    run.SetCharStatLevel(eOptionType::Health, run.GetCharStatLevel(eOptionType::Health) + 1);
    const int gain = main->MaxHP - max;
    EXPECT_GT(gain, 0);
    EXPECT_EQ(main->HP, hp + gain) << "the health grows by the same amount, still 10 short";
    run.ResetCharStat();
    // Resetting the stats has to bring the maximum back down as directly as raising them lifted
    // it.
    EXPECT_EQ(main->MaxHP, max);
}

TEST_F(WorldMainTest, TheStagesPlayerTakesEachNewLevelOfTheRun) {
    Play();
    ASSERT_TRUE(Started());
    BaseChar* main = CharManager::MainCharInst();
    PlayData* run = PlayData::Inst();
    const int level = run->MainCharData.Level();
    // The argument is the number of levels gained, not the new level: a run at level 1 goes to 3.
    // The run's data and the character in the stage have to agree afterwards.
    run->OnLevelUp(2);
    EXPECT_EQ(run->MainCharData.Level(), level + 2);
    EXPECT_EQ(main->Level(), level + 2);
}

TEST_F(WorldMainTest, AJobChosenInTheRunGivesThePlayerItsSkillAndTheControlsItsButton) {
    Play();
    ASSERT_TRUE(Started());
    auto* main = dynamic_cast<MainChar*>(CharManager::MainCharInst());
    ASSERT_NE(main, nullptr);
    UIWindowControl* control = UIWindowControl::This.get();
    ASSERT_NE(control, nullptr);
    // The button has to be hidden first, or finding it active later would prove nothing.
    ASSERT_FALSE(control->JobSkillBtn->gameObject()->activeSelf());
    const int max = main->MaxHP;
    PlayData::Inst()->UpgradeJob("JOB_SMG");
    ASSERT_NE(main->UpgradeJobData, nullptr);
    ASSERT_NE(main->JobSkillData, nullptr);
    EXPECT_EQ(main->JobSkillData->SkillID(), "SK_JOB_SMG");
    EXPECT_TRUE(control->JobSkillBtn->gameObject()->activeSelf());
    // Both pointers must be equal, so the controls show the very record the player uses.
    EXPECT_EQ(control->JobSkillData, main->JobSkillData);
    EXPECT_GE(main->MaxHP, max);
}

TEST_F(WorldMainTest, OrdersSixAndNineStartWithoutTheBannerOrTheNormalRequest) {
    // Order 2 is the ordinary case beside the two quiet ones, so a banner that is missing
    // everywhere would fail the test. Each order gets a whole new start, and the recorders are
    // cleared because the fixture lives through all three.
    for (int order : {6, 9, 2}) {
        SCOPED_TRACE(order);
        requests.clear();
        banners.clear();
        minimaps.clear();
        Play({order});
        ASSERT_TRUE(Started());
        const bool quiet = order == 6 || order == 9;
        EXPECT_EQ(banners.size(), quiet ? 0u : 1u);
        const std::vector<std::string> expected =
            quiet ? std::vector<std::string>{"StageStart ALL"} : std::vector<std::string>{"StageStart Normal", "StageStart ALL"};
        EXPECT_EQ(requests, expected);
        EXPECT_EQ(minimaps, (std::vector<int>{order}));
        // the player's light burns at night only
        auto* player = dynamic_cast<MainChar*>(CharManager::MainCharInst());
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->PointLight->enabled(), DayNightEffects::Inst()->Night);
    }
}

TEST_F(WorldMainTest, AOneStageRunGoesStraightToTheClearThenTheEndingFreePlayAndTheResult) {
    // With a single order the queue is empty after the first stage, which is what sends the clear
    // to the ending instead of a next stage.
    Play({1});
    ASSERT_TRUE(Started());
    bool countdown = false;
    // The hook is replaced after the start and does nothing but raise a flag, so a countdown to
    // another stage would be noticed at the end.
    SpawnManager::GetHooks().ShowNextStage = [&countdown](float, std::function<void()>) { countdown = true; };
    const float report = engine::Time::time();
    World().GameClear();
    EXPECT_TRUE(World().IsClear);
    EXPECT_TRUE(World().BlockEsc()) << "no back key after a clear";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), WorldMain::kSlowTimeScale);
    ASSERT_TRUE(RunUntil([] { return Shown("UIWindowEndingScene"); }));
    // The wait is measured on the game clock, the one that the slow motion set above also governs;
    // 0.05 allows for frames not falling exactly on the delay.
    EXPECT_GE(engine::Time::time() - report, WorldMain::kClearResultDelay - 0.05f);
    EXPECT_FALSE(Shown("UIWindowGameResult"));
    UIWindowManager::Find("UIWindowEndingScene")->Close();
    // Closing the ending window is what begins the free play, so the second measurement starts
    // here and not when that window opened.
    const float ended = engine::Time::time();
    ASSERT_TRUE(RunUntil([] { return Shown("UIWindowGameResult"); }));
    EXPECT_GE(engine::Time::time() - ended, WorldMain::kFreePlayTime - 0.05f) << "five seconds of free play";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(countdown);
}

TEST_F(WorldMainTest, EachRunCountsOnceForItsDifficultyAndTheFourthMayEndInTheWyvernsRoost) {
    // the last step's stages, the run's steps taken in order many times
    const auto lastStages = [] {
        std::set<std::string> drawn;
        PlayData* run = PlayData::Inst();
        for (int i = 0; i < 64; ++i) {
            // All eight steps are walked through in order and only the stage of the eighth is
            // kept. The set collects each different result; at even odds, 64 draws would
            // practically never miss one of two stages.
            for (int order = 1; order <= 8; ++order) run->SetStage(order);
            drawn.insert(run->StageID());
        }
        return drawn;
    };
    Play({1});
    for (int runs = 1; runs <= 4; ++runs) {
        SCOPED_TRACE("run " + std::to_string(runs));
        // Only the first pass goes through the game's start-up. Later runs begin straight from the
        // stage, so the play counts add up from run to run.
        if (runs > 1) NewRun({1});
        ASSERT_TRUE(Started());
        const UserStage* played = USER::GetStage("1");
        ASSERT_NE(played, nullptr);
        // The play is counted when the stage starts, not when the run ends, so the fourth run
        // already sees a count of 4 and with it the second possible last stage.
        EXPECT_EQ(played->PlayCount, runs);
        EXPECT_EQ(USER::Data().TotalPlayCount, runs);
        EXPECT_EQ(USER::GetStage("2"), nullptr) << "only the difficulty played counts";
        const std::set<std::string> expected =
            runs < 4 ? std::set<std::string>{"1008"} : std::set<std::string>{"1008", "1108"};
        // Drawing stages changes the run's data, so it is left to the end of the pass, before the
        // next run resets it.
        EXPECT_EQ(lastStages(), expected);
    }
}

TEST_F(WorldMainTest, TheFirstDeathOffersTheRevivalAndTheSecondGoesStraightToTheResult) {
    Play({1});
    ASSERT_TRUE(Started());
    // the player's own death, once its death clip has played, offers the revival
    BaseChar* main = CharManager::MainCharInst();
    ASSERT_NE(main, nullptr);
    // One point more than the remaining health makes the hit deadly whatever the player's level or
    // stats.
    main->OnDamage(nullptr, main->HP + 1, false, false);
    EXPECT_FALSE(main->IsLive());
    ASSERT_TRUE(RunUntil([] { return Shown("UIWindowGameOver"); }));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), WorldMain::kSlowTimeScale);
    World().OnApplicationPause(true);
    EXPECT_FALSE(Shown("UIWindowPause")) << "no pause window over the game-over window";
    UIWindowManager::Find("UIWindowGameOver")->Close();
    World().RevivalMainChar();
    EXPECT_TRUE(World().IsRevival);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(main->IsMaxHP());

    // The second death is reported to the scene directly instead of by damage. The revival flag is
    // set by now, so the same call leads past the offer to the result.
    World().GameOver(1.0f);
    ASSERT_TRUE(RunUntil([] { return Shown("UIWindowGameResult"); }));
    EXPECT_FALSE(Shown("UIWindowGameOver")) << "the revival is used: no game-over window";
    EXPECT_FALSE(Shown("UIWindowEndingScene"));
}

TEST_F(WorldMainTest, GivingUpShowsTheResultAtOnceWithoutTheEnding) {
    Play({1});
    ASSERT_TRUE(Started());
    // With a delay of 0 the result has to be open when the call returns; no frame is stepped
    // before the check.
    World().GameResult(0.0f);
    EXPECT_TRUE(Shown("UIWindowGameResult"));
    EXPECT_FALSE(Shown("UIWindowEndingScene"));
}

TEST_F(WorldMainTest, TheBackKeyIsBlockedWhileDeadOrChangingStageAndOtherwisePauses) {
    // Two orders are needed: the first is taken by the stage being played, which leaves one for
    // the stage change below.
    Play({1, 2});
    ASSERT_TRUE(Started());
    EXPECT_FALSE(World().BlockEsc());
    World().OnEsc();
    EXPECT_TRUE(Shown("UIWindowPause"));
    UIWindowManager::Find("UIWindowPause")->Close();

    // Takes order 2 from the queue. The back key stays blocked until the new stage is in place, so
    // no pause window can open halfway through the change.
    World().ReloadStage();
    EXPECT_TRUE(World().IsLoadStage);
    EXPECT_TRUE(World().BlockEsc());
    ASSERT_TRUE(RunUntil([] { return !World().IsLoadStage; }));
    EXPECT_EQ(World().StageOrder, 2);
    EXPECT_FALSE(World().BlockEsc());
    World().ReloadStage();
    // The queue is empty now, so the call returns without starting a load, and the loading flag
    // does not get stuck.
    EXPECT_FALSE(World().IsLoadStage) << "no order remains";

    // Health is set to 0 directly, so no death sequence runs, and the block has to come from the
    // player's state alone.
    CharManager::MainCharInst()->HP = 0;
    EXPECT_TRUE(World().BlockEsc()) << "dead";
}

}  // namespace

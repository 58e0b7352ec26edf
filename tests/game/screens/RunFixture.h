#pragma once
// A run on the game's own start-up and the shipped tables, for the run's windows: Play goes
// from the start-up into the first stage (answering the weapon choice, unless asked not to),
// the rewarded ads wait for the test's answer (HeldPresenter), and Shoot keeps one drawn
// frame under build/.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/CharManager.h"
#include "characters/SpawnManager.h"
#include "core/STRING.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/resources/Settings.h"
#include "engine/runtime/MainThread.h"
#include "engine/services/LocalAds.h"
#include "engine/ui/UIRenderer.h"
#include "game/screens/ScreensFixture.h"
#include "profile/AdMobManager.h"
#include "profile/USER.h"
#include "profile/User.h"
#include "screens/UIWindowEndingScene.h"
#include "screens/UIWindowGameOver.h"
#include "screens/UIWindowGameResult.h"
#include "support/RunWindows.h"
#include "support/WorldScene.h"
#include "ui/UIItemResultStage.h"
#include "ui/UIWindowNotice.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"
#include "world/WorldMain.h"

namespace run_test {

using Outcome = engine::AdPresenter::Outcome;

// Rewarded ads that end only when the test answers them.
class HeldPresenter final : public engine::AdPresenter {
public:
    int shown = 0;
    std::vector<std::function<void(Outcome)>> open;

    void AskConsent(std::function<void(std::optional<bool>)> done) override {
        engine::MainThread::Post([done] { done(true); });
    }
    void Present(engine::AdKind, float, std::function<void(Outcome)> done) override {
        ++shown;
        open.push_back(std::move(done));
    }
    void Answer(Outcome outcome) {
        ASSERT_FALSE(open.empty());
        auto done = std::move(open.front());
        open.erase(open.begin());
        done(outcome);
    }
};

class RunFixture : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Undrawn();
        engine::UIRenderer::Install();
        WorldMain::ResetHooks();
        // the stage's clear banner holds, so a stage whose waves make nothing stays up
        SpawnManager::ResetHooks();
        SpawnManager::GetHooks().ShowClear = [](std::function<void()>) {};
        presenter = std::make_shared<HeldPresenter>();
        engine::Settings::Override("ads", "rewardUnitAos", "unit");
        engine::LocalAds::Options options;
        options.loadSeconds = 0.05f;
        engine::Services::SetAds(std::make_unique<engine::LocalAds>(options, ads_ / "consent.json", presenter));
    }
    void TearDown() override {
        SpawnManager::ResetHooks();
        WorldMain::ResetHooks();
        ScreensFixture::TearDown();
        engine::Graphics::Reset();
    }

    static void Undrawn() { engine::Graphics::SetBackend(std::make_unique<engine::NullBackend>(1280, 720)); }
    // one frame drawn and kept as build/<file>
    static void Shoot(const std::string& file) {
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
        Frames(1);
        engine::Texture2D frame(1, 1);
        testing_support::SaveShot(file, frame);
        Undrawn();
    }

    // the lobby's Play of character 1 on difficulty 1 with the profile's gold, up to the start
    // of the first stage
    void Play(std::int64_t gold, const std::function<void(UserData&)>& profile = nullptr, bool answerWeapon = true) {
        StartGame([gold, &profile](UserData& user) {
            user.SetGold(gold);
            if (profile) profile(user);
        });
        ASSERT_TRUE(RunUntil([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }));
        PlayData* run = PlayData::Inst();
        run->ResetData();
        run->SetChar("1");
        run->SetDifficulty("1");
        run->IsPlaying = true;
        Loading<UIWindowLoadingMain>::NowLoading(eScene::World);
        Frames(1);
        ASSERT_TRUE(WorldMain::IsValid());
        AdMobManager::Create(nullptr);
        if (!answerWeapon) {
            ASSERT_TRUE(RunUntil([] { return UIWindowManager::IsShow<UIWindowSelectWeapon>(); }));
            return;
        }
        ASSERT_TRUE(RunUntil([] {
            testing_support::AnswerWeaponChoice();
            return WorldMain::IsValid() && World().IsStart;
        }, 2400));
        Frames(10);  // the first ad has loaded
    }
    static WorldMain& World() { return *WorldMain::Inst(); }
    // the player character falls and the game-over window opens
    static UIWindowGameOver* Die() {
        CharManager::MainCharInst()->HP = 0;
        World().GameOver(1.0f);
        if (!RunUntil([] { return UIWindowManager::IsShow<UIWindowGameOver>(); })) return nullptr;
        return UIWindowManager::Find<UIWindowGameOver>();
    }
    static bool Shown(const char* window) {
        UIWindow* w = UIWindowManager::Find(window);
        return w && w->IsShow();
    }
    static std::string Toast() {
        auto* notice = UIWindowManager::Find<UIWindowNotice>();
        return notice && notice->IsShow() && notice->Note ? notice->Note->text() : std::string();
    }

    std::shared_ptr<HeldPresenter> presenter;
    testing_support::TempFolder ads_{"run-end-ads"};
};

}  // namespace run_test

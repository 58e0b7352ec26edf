#pragma once
// The game's own start-up with the shipped tables and a profile of the test's own: "Load"
// makes the managers, then a test goes on through the intro or straight into the lobby.
// StubGames is a game-services platform whose sign-in answers only when told to.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameMap.h"
#include "core/GameCtrl.h"
#include "core/Loading.h"
#include "core/ProjectLayers.h"
#include "core/VersionChecker.h"
#include "data/DataParserError.h"
#include "data/SPRITE_INFO.h"
#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/GameServices.h"
#include "engine/services/Services.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UIRenderer.h"
#include "profile/USER.h"
#include "screens/LobbyMain.h"
#include "screens/TutorialManager.h"
#include "screens/UIWindowIntroMain.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"
#include "support/WorldScene.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"

namespace screens_test {

class StubGames final : public engine::GameServices {
public:
    bool signedIn = false;
    bool answersSignIn = true;
    int signIns = 0;
    std::vector<Done> pending;
    std::vector<std::pair<std::string, std::int64_t>> scores;
    std::vector<std::string> achievements;  // every achievement reported, in order

    void Activate() override {}
    bool IsAuthenticated() const override { return signedIn; }
    void Authenticate(Done done) override {
        ++signIns;
        if (answersSignIn) {
            signedIn = true;
            done(true);
        } else {
            pending.push_back(std::move(done));
        }
    }
    std::string PlayerName() const override { return "Tester"; }
    void RequestServerAuthCode(bool, std::function<void(std::string)> done) override { done({}); }
    void ReportProgress(const std::string& id, double, Done done) override {
        achievements.push_back(id);
        if (done) done(true);
    }
    void ReportScore(const std::string& id, std::int64_t score, Done done) override {
        scores.emplace_back(id, score);
        if (done) done(true);
    }
    void LoadAchievements(std::function<void(std::vector<Achievement>)> done) override { done({}); }
    void LoadScores(const std::string&, std::function<void(std::vector<Score>)> done) override { done({}); }
    bool ShowAchievements() override { return false; }
    bool ShowLeaderboards() override { return true; }
};

class ScreensFixture : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        DataParserError::ResetForTests();
        VersionChecker::ResetForTests();
        engine::Log::ResetOnce();
        engine::Application::SetDataPathOverride(folder_.path());
        engine::PreferenceStore::ResetShared(folder_ / "prefs.json");
        auto games = std::make_unique<StubGames>();
        games_ = games.get();
        engine::Services::SetGames(std::move(games));
        ProjectLayers::Define();
        GameMap::Register();
    }
    void TearDown() override {
        engine::Runtime::ResetForTests();
        // the start-up's atlas cache serves the sprite table; it goes with the test
        SPRITE_INFO::SetAtlasLoader({});
        LobbyMain::ChallengeAlarm = nullptr;
        engine::Services::ResetForTests();
        engine::PreferenceStore::ResetShared();
        engine::Application::SetDataPathOverride({});
        VersionChecker::ResetForTests();
        DataParserError::ResetForTests();
        GameCtrl::Reset();
        RuntimeFixture::TearDown();
    }

    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    // "Load" with its profile made, the quality chosen, the prologue seen and the tutorial
    // played (all stored, so a restart keeps them); `profile` may change it before the intro
    // starts (a tutorial step set there decides whether the tutorial runs).
    void StartGame(const std::function<void(UserData&)>& profile = nullptr) {
        engine::SceneManager::LoadScene("Load");
        Frames(1);
        UserData& user = USER::Data();
        user.Option.ChooseSpec = true;
        user.Opening = true;
        user.TutorialID = TutorialManager::kLastID;
        if (profile) profile(user);
        TutorialManager::InitTutorial();
        USER::SAVE(false);
    }
    // The lobby, entered straight from the start-up, once its first frame has ended.
    bool EnterLobby(const std::function<void(UserData&)>& profile = nullptr) {
        StartGame(profile);
        // the intro shows its title first; the switch then clears it as the title's own does
        if (!RunUntil([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); })) return false;
        Loading<UIWindowLoadingMain>::NowLoading(eScene::Lobby);
        return RunUntil([] { return LobbyMain::IsValid() && LobbyMain::Inst()->IsStart; });
    }
    // The lobby again, as a return from a stage makes it anew.
    static bool ReenterLobby() {
        Loading<UIWindowLoadingMain>::NowLoading(eScene::Lobby);
        Frames(1);
        return RunUntil([] { return LobbyMain::IsValid() && LobbyMain::Inst()->IsStart; });
    }

    // the open message box; looked for only outside the start-up, which makes the windows anew
    static UIWindowMessage* Box() {
        if (Active() == "Load" || !UIWindowManager::IsValid()) return nullptr;
        return UIWindowManager::IsShow<UIWindowMessage>() ? UIWindowManager::Find<UIWindowMessage>() : nullptr;
    }

    testing_support::TempFolder folder_{"screens"};
    StubGames* games_ = nullptr;
};

// The same, drawing every frame into an off-screen 1280 x 720 target, for the screens' pictures.
class DrawnScreensFixture : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
        engine::UIRenderer::Install();
    }
    void TearDown() override {
        ScreensFixture::TearDown();
        engine::Graphics::Reset();
    }

    static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    // the screen after two more frames, kept as build/<name>
    static void Shot(const char* name) {
        Frames(2);
        engine::Texture2D frame(1, 1);
        testing_support::SaveShot(name, frame);
    }
};

// The drawn screens with the network reachable (the shop's store and advert rows need it);
// a test may change the link, which is set back afterwards.
class OnlineScreensFixture : public DrawnScreensFixture {
protected:
    void SetUp() override {
        DrawnScreensFixture::SetUp();
        engine::Reachability::SetOverride(engine::NetworkReachability::LocalArea);
    }
    void TearDown() override {
        engine::Reachability::SetOverride(std::nullopt);
        DrawnScreensFixture::TearDown();
    }
};

}  // namespace screens_test

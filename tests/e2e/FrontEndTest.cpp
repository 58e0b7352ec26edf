// The game from its first frame, played only through the input layer: the first launch's
// quality choice and its restart, the title and its start-up steps, the prologue, the
// lobby (the tutorial declined: its three chests revealed) with its roster, the hub's
// character panel and Play into the stage scene. Each screen is kept under build/ as
// lobby-*.png for a person to look at.
//
// The stage scene is an empty stand-in until the stage arrives, so the run ends when
// "World" has loaded; the stage, its result and the way back to the lobby join this run
// with the stage.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameMap.h"
#include "core/GameCtrl.h"
#include "core/ProjectLayers.h"
#include "data/DataParserError.h"
#include "engine/object/Objects.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "profile/USER.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyMain.h"
#include "screens/LobbyManager.h"
#include "screens/TutorialManager.h"
#include "screens/UIWindowIntroMain.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowOpening.h"
#include "screens/UIWindowSpec.h"
#include "support/RuntimeFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/TempFolder.h"
#include "support/TutorialPlayer.h"
#include "support/WorldScene.h"
#include "ui/UIWindowManager.h"
#include "data/records/CharInfo.h"
#include "world/PlayData.h"

namespace {

using testing_support::TapUI;
using testing_support::WaitFor;

class FrontEnd : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        DataParserError::ResetForTests();
        engine::Application::SetDataPathOverride(folder_.path());
        engine::PreferenceStore::ResetShared(folder_ / "prefs.json");
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
        ProjectLayers::Define();
        engine::UIRenderer::Install();
        engine::EventSystem::Enable();
        GameMap::Register();
    }
    void TearDown() override {
        engine::Runtime::ResetForTests();
        engine::Graphics::Reset();
        engine::PreferenceStore::ResetShared();
        engine::Application::SetDataPathOverride({});
        DataParserError::ResetForTests();
        GameCtrl::Reset();
        RuntimeFixture::TearDown();
    }

    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    template <typename T>
    static bool Shown() {
        return UIWindowManager::IsShow<T>();
    }
    static bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    // Draws a frame and keeps it as build/<file>.
    static void Shoot(const std::string& file) {
        Frames(1);
        engine::Texture2D frame(1, 1);
        testing_support::SaveShot(file, frame);
    }

    testing_support::TempFolder folder_{"frontend"};
};

TEST_F(FrontEnd, FromTheFirstLaunchThroughTheTitleAndTheLobbyIntoTheStage) {
    engine::SceneManager::LoadScene("Load");

    // first launch: the quality choice instead of the title
    ASSERT_TRUE(WaitFor([] { return Shown<UIWindowSpec>(); }, 600));
    EXPECT_FALSE(Shown<UIWindowIntroMain>());
    Shoot("lobby-quality.png");
    TapUI(UIWindowManager::Find<UIWindowSpec>()->HighBtn.get());
    EXPECT_TRUE(USER::Option().ChooseSpec);

    // the restart shows the title, which runs its steps and then waits for the tap
    ASSERT_TRUE(WaitFor([] { return Shown<UIWindowIntroMain>(); }, 600));
    UIWindowIntroMain* title = UIWindowManager::Find<UIWindowIntroMain>();
    ASSERT_TRUE(WaitFor([title] { return Active(title->TabToStart.get()); }, 3000)) << "the start-up steps never ended";
    EXPECT_FALSE(Shown<UIWindowSpec>());
    Shoot("lobby-title.png");

    // the first tap plays the prologue, which the back key cannot skip
    TapUI(title->TouchBtn.get());
    ASSERT_TRUE(Shown<UIWindowOpening>());
    UIWindowOpening* prologue = UIWindowManager::Find<UIWindowOpening>();
    engine::Input::PostKeyPress(engine::KeyCode::Escape);
    Frames(3);
    EXPECT_TRUE(Shown<UIWindowOpening>());
    ASSERT_TRUE(WaitFor([prologue] { return Active(prologue->Touch.get()); }, 60 * 25));
    Shoot("lobby-prologue.png");
    TapUI(prologue->Touch.get());

    // then the lobby, with its roster in the slots
    ASSERT_TRUE(WaitFor([] { return Active() == "Lobby" && LobbyMain::IsValid() && LobbyMain::Inst()->IsStart; }, 600));
    EXPECT_TRUE(USER::Data().Opening);
    // a new profile is offered the tutorial; No still gives the three chests, Home ends it
    ASSERT_TRUE(testing_support::AnswerTutorial(false)) << "the tutorial question";
    ASSERT_TRUE(testing_support::TapThroughReveal()) << "the tutorial's chests";
    ASSERT_TRUE(WaitFor([] { return !TutorialManager::Enabled; }, 600));
    EXPECT_EQ(USER::Data().TutorialID, TutorialManager::kLastID);
    ASSERT_TRUE(LobbyManager::IsValid());
    LobbyManager* lobby = LobbyManager::Inst();
    ASSERT_FALSE(lobby->CharList.empty());
    Frames(60);
    Shoot("lobby-lobby.png");

    // a tap on the first character opens the hub's panel with Play
    LobbyChar* leo = lobby->CharList.front().get();
    testing_support::TapWorld(leo->transform()->position() + engine::Vector3(0.0f, 1.4f, 0.0f));
    ASSERT_EQ(lobby->SelectedChar.get(), leo);
    UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>();
    ASSERT_TRUE(hub->IsOpenAreaChar);
    Frames(60);
    ASSERT_TRUE(Active(hub->BtnPlay.get()));
    Shoot("lobby-hub.png");

    // Play twice: one run, into the stage once the run off and the 2 s have both passed
    TapUI(hub->BtnPlay.get());
    TapUI(hub->BtnPlay.get());
    ASSERT_TRUE(PlayData::Inst()->IsPlaying);
    ASSERT_NE(PlayData::Inst()->MainCharData.CharData, nullptr);
    EXPECT_EQ(PlayData::Inst()->MainCharData.CharData->CharID(), leo->UserCharData.CharID);
    // the run off: to the exit, the jump, and down under the parachute
    const float exitX = lobby->ToRun->position().x;
    ASSERT_TRUE(WaitFor([leo, exitX] { return leo->transform()->position().x > exitX + 2.4f; }, 600));
    Shoot("lobby-exit.png");
    ASSERT_TRUE(WaitFor([] { return Active() == "World"; }, 600));
    EXPECT_FALSE(LobbyManager::IsValid());
}

}  // namespace

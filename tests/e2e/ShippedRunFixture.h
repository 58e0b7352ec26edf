#pragma once
// A headless game on the shipped content in its own data folder: the game's templates and
// scenes registered, the game's draws from a fixed seed, nothing drawn until a shot draws one
// frame and keeps it as build/<file>. With ONAIR_E2E_WINDOW set in the environment the game
// draws every frame in a desktop window instead (the windowed runs of WindowedRunTest.cpp). A run starts either as the lobby's Play leaves it
// (StartRun) or from the lobby itself, a returning player's title tapped and a character's
// Play tapped (EnterLobby, TapPlay).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameMap.h"
#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "characters/SpawnManager.h"
#include "core/DataSecurity.h"
#include "core/GameCtrl.h"
#include "core/Loading.h"
#include "core/ProjectLayers.h"
#include "core/SecureConverter.h"
#include "core/UtilCrypto.h"
#include "data/DataParserError.h"
#include "engine/base/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Window.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "profile/USER.h"
#include "profile/User.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyMain.h"
#include "screens/LobbyManager.h"
#include "screens/UIWindowIntroMain.h"
#include "screens/UIWindowLobbyMain.h"
#include "support/RuntimeFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/TempFolder.h"
#include "support/WorldScene.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"
#include "world/PlayData.h"

namespace e2e_support {

class ShippedRunFixture : public testing_support::RuntimeFixture {
protected:
    explicit ShippedRunFixture(const char* folder, std::uint32_t seed = 39) : folder_(folder), seed_(seed) {}

    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        DataParserError::ResetForTests();
        engine::Application::SetDataPathOverride(folder_.path());
        engine::PreferenceStore::ResetShared(folder_ / "prefs.json");
        Undrawn();
        ProjectLayers::Define();
        engine::UIRenderer::Install();
        engine::EventSystem::Enable();
        GameMap::Register();
        // One run, the same every time, and the same in any process: the per-run masking
        // code is drawn from the shared generator at its first use in a process, so it is
        // drawn here, before the seed, and not in the middle of the first run of a process.
        SecureConverter::XorCode();
        engine::Random::InitState(seed_);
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
    static bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // The game goes on without drawing; a shot draws two frames (the player's picture is a
    // render texture, filled on the new backend's first frame) and more while the player
    // blinks hidden after a hit (and one for its mesh to show it), and keeps the last as
    // build/<file>.
    static void Undrawn() {
        if (Window()) {
            std::string error;
            auto backend = engine::SdlBackend::CreateForWindow(Window()->handle(), &error);
            ASSERT_NE(backend, nullptr) << error;
            engine::Graphics::SetBackend(std::move(backend));
            return;
        }
        engine::Graphics::SetBackend(std::make_unique<engine::NullBackend>(1280, 720));
    }
    // the desktop window of a windowed run, opened at the first call; none for a headless one.
    // A small one: the battle does not depend on the size, and every frame is drawn.
    static engine::Window* Window() {
        static const std::unique_ptr<engine::Window> window = [] {
            std::string error;
            engine::Window::Options small;
            small.width = 640;
            small.height = 360;
            std::unique_ptr<engine::Window> opened = std::getenv("ONAIR_E2E_WINDOW") ? engine::Window::Open(small, &error) : nullptr;
            if (std::getenv("ONAIR_E2E_WINDOW") && !opened) ADD_FAILURE() << "no window: " << error;
            return opened;
        }();
        return window.get();
    }
    static void Shoot(const std::string& file) {
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
        Frames(2);
        testing_support::WaitFor([] {
            const BaseChar* main = CharManager::IsValid() ? CharManager::MainCharInst() : nullptr;
            return !main || !main->Skeleton() || main->Skeleton()->color.a > 0.5f;
        }, 30);
        Frames(1);
        engine::Texture2D frame(1, 1);
        testing_support::SaveShot(file, frame);
        Undrawn();
    }

    // A returning player's profile, right after the start-up has loaded it: the quality
    // chosen, the prologue seen and the tutorial done.
    static void Returning() {
        USER::Data().Option.ChooseSpec = true;
        USER::Data().Opening = true;
        USER::Data().TutorialID = 1 << 20;
    }

    // From the start-up to the stage scene loading with a fresh run of character 1 on the
    // first difficulty and its own stages.
    static void StartRun() {
        engine::SceneManager::LoadScene("Load");
        Frames(1);
        Returning();
        ASSERT_TRUE(testing_support::WaitFor(
            [] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }, 1200));
        PlayData* run = PlayData::Inst();
        run->ResetData();
        run->SetChar("1");
        run->SetDifficulty("1");
        run->IsPlaying = true;
        Loading<UIWindowLoadingMain>::NowLoading(eScene::World);
    }

    // From the start-up of a returning player (prepare changes the profile further once it
    // is loaded) through the title's tap to the lobby, started.
    template <typename Prepare>
    static void EnterLobby(Prepare prepare) {
        engine::SceneManager::LoadScene("Load");
        Frames(1);
        Returning();
        prepare();
        ASSERT_TRUE(testing_support::WaitFor([] { return UIWindowManager::IsShow<UIWindowIntroMain>(); }, 1200));
        UIWindowIntroMain* title = UIWindowManager::Find<UIWindowIntroMain>();
        // the start-up steps may wait on a real server answering on its own time: the bound
        // only ends a test that would otherwise hang, a slow machine never reaches it
        constexpr int kStartUpFrames = 200000;
        ASSERT_TRUE(testing_support::WaitFor([title] { return Active(title->TabToStart.get()); }, kStartUpFrames))
            << "the start-up steps never ended";
        testing_support::TapUI(title->TouchBtn.get());
        ASSERT_TRUE(testing_support::WaitFor(
            [] { return Active() == "Lobby" && LobbyMain::IsValid() && LobbyMain::Inst()->IsStart; }, kStartUpFrames))
            << "the lobby";
    }
    static void EnterLobby() {
        EnterLobby([] {});
    }

    // The lobby character standing for the profile's character id; none when it has no slot.
    static LobbyChar* LobbyCharacter(const std::string& charID) {
        for (const auto& c : LobbyManager::Inst()->CharList) {
            if (c && c->UserCharData.CharID == charID) return c.get();
        }
        return nullptr;
    }
    // A tap on the character in the lobby and on its panel's Play, into the stage scene once
    // the run off is over.
    static void TapPlay(const std::string& charID) {
        LobbyChar* chosen = LobbyCharacter(charID);
        ASSERT_NE(chosen, nullptr) << "character " << charID << " stands in the lobby";
        testing_support::TapWorld(chosen->transform()->position() + engine::Vector3(0.0f, 1.4f, 0.0f));
        ASSERT_EQ(LobbyManager::Inst()->SelectedChar.get(), chosen);
        UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>();
        ASSERT_TRUE(testing_support::WaitFor([hub] { return Active(hub->BtnPlay.get()); }, 120)) << "the panel's Play";
        testing_support::TapUI(hub->BtnPlay.get());
        ASSERT_TRUE(PlayData::Inst()->IsPlaying) << "Play started a run";
        ASSERT_TRUE(testing_support::WaitFor([] { return Active() == "World"; }, 1200)) << "into the stage";
    }

    // the named button under a window, none when it has none
    static engine::Button* NamedButton(const engine::Component& root, const std::string& name) {
        std::vector<engine::Button*> buttons;
        root.gameObject()->GetComponentsInChildren(buttons, false);
        for (engine::Button* button : buttons) {
            if (button->gameObject()->name() == name) return button;
        }
        return nullptr;
    }
    // the profile as the data folder holds it
    UserData Saved() const {
        engine::PreferenceStore onDisk(folder_ / "prefs.json");
        const DataSecurity keys = DataSecurity::ForSave();
        const std::string json =
            Util::DecryptString(onDisk.GetString(User::kSaveKey), keys.Key(), keys.IV()).text.value_or("");
        UserData data;
        EXPECT_TRUE(engine::JsonRecord::Overlay(json, data).Ok()) << "the saved profile reads back";
        return data;
    }

    static SpawnManager& Spawner() { return *SpawnManager::Inst(); }
    // what stands when a wait gives up: the spawner, the player and every other character
    static std::string Standing() {
        std::string out = " (wave " + std::to_string(Spawner().StageMobOrder) + " of " +
                          std::to_string(Spawner().StageMobDatas.size()) + ", counted " +
                          std::to_string(Spawner().TotalMobCount()) + ")";
        for (BaseChar* c : CharManager::Inst()->All()) {
            const engine::Vector3 p = c->Trans->position();
            out += "\n  " + c->gameObject()->name() + " hp " + std::to_string(c->HP) + " at " + std::to_string(p.x) +
                   ", " + std::to_string(p.y);
        }
        return out;
    }

    testing_support::TempFolder folder_;
    std::uint32_t seed_;
};

}  // namespace e2e_support

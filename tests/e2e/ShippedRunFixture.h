#pragma once
// A headless game on the shipped content in its own data folder: the game's templates and
// scenes registered, nothing drawn until a shot draws one frame and keeps it as build/<file>,
// and a run of the shipped character 1 on the first difficulty started from the title as the
// lobby's Play leaves it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameMap.h"
#include "core/GameCtrl.h"
#include "core/Loading.h"
#include "core/ProjectLayers.h"
#include "data/DataParserError.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "profile/USER.h"
#include "screens/UIWindowIntroMain.h"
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
    explicit ShippedRunFixture(const char* folder) : folder_(folder) {}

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
    static void Undrawn() { engine::Graphics::SetBackend(std::make_unique<engine::NullBackend>(1280, 720)); }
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

    // From the start-up to the stage scene loading with a fresh run of character 1 on the
    // first difficulty and its own stages.
    static void StartRun() {
        engine::SceneManager::LoadScene("Load");
        Frames(1);
        USER::Data().Option.ChooseSpec = true;
        USER::Data().Opening = true;
        ASSERT_TRUE(testing_support::WaitFor(
            [] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }, 1200));
        PlayData* run = PlayData::Inst();
        run->ResetData();
        run->SetChar("1");
        run->SetDifficulty("1");
        run->IsPlaying = true;
        Loading<UIWindowLoadingMain>::NowLoading(eScene::World);
    }

    testing_support::TempFolder folder_;
};

}  // namespace e2e_support

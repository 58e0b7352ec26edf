// Stages of the shipped content from the drop-in to the clear: the game starts, a run of the
// first two stages begins as the lobby's Play leaves it, the player drops in under the
// parachute, the waves come, the player's shots (its own damage on each monster in turn) clear
// them, the first stage ends, the next is built behind the fades, its last wave brings the boss
// and the stage clears into the run's end. The drop-in, a wave, the boss fighting under its
// banner and the clear are kept under build/ as stage-*.png.

#include <gtest/gtest.h>

#include <queue>
#include <string>

#include "app/GameMap.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/SpawnManager.h"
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
#include "support/RunWindows.h"
#include "support/ScriptedPlayer.h"
#include "support/TempFolder.h"
#include "support/WorldScene.h"
#include "ui/UIPopupMonsterCount.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"
#include "world/PlayData.h"
#include "world/WorldMain.h"

namespace {

using testing_support::WaitFor;

class StageRun : public testing_support::RuntimeFixture {
protected:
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
    // the run goes on without drawing; a shot draws one frame and keeps it as build/<file>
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
    static SpawnManager& Spawner() { return *SpawnManager::Inst(); }
    // the player's hits on every monster standing: each takes what a shot of the player gives
    static void PlayerFires() {
        BaseChar* main = CharManager::MainCharInst();
        if (!main) return;
        for (BaseChar* c : CharManager::Inst()->All()) {
            if (c == main || !c->IsEnemy() || !c->IsLive() || c->IsSpawning) continue;
            c->OnDamage(main, 400, false, false);
        }
    }

    testing_support::TempFolder folder_{"stage"};
};

TEST_F(StageRun, TwoStagesFromTheDropInThroughTheirWavesAndTheStageChangeToTheClear) {
    engine::SceneManager::LoadScene("Load");
    Frames(1);
    USER::Data().Option.ChooseSpec = true;
    USER::Data().Opening = true;
    ASSERT_TRUE(WaitFor([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }, 1200));
    // the run as the lobby's Play leaves it: character 1 on the first difficulty, here its first
    // two stages (the first ends on an elite, the second on a boss)
    PlayData* run = PlayData::Inst();
    run->ResetData();
    run->SetChar("1");
    run->SetDifficulty("1");
    run->IsPlaying = true;
    run->StageOrders = {};
    run->StageOrders.push(1);
    run->StageOrders.push(2);
    Loading<UIWindowLoadingMain>::NowLoading(eScene::World);
    ASSERT_TRUE(WaitFor([] {
        testing_support::AnswerWeaponChoice();
        return WorldMain::IsValid() && CharManager::MainCharInst() && CharManager::MainCharInst()->gameObject()->activeSelf();
    }, 600));
    Frames(20);
    Shoot("stage-dropin.png");
    EXPECT_TRUE(CharManager::MainCharInst()->IsSpawning) << "under the parachute";
    ASSERT_TRUE(WaitFor([] { return WorldMain::Inst()->IsStart; }, 1200));
    ASSERT_TRUE(WaitFor([] { return Spawner().SpawnedMobCount > 0; }, 600));
    Frames(90);
    Shoot("stage-wave.png");
    EXPECT_GT(Spawner().TotalMobCount(), 0);

    // the player clears the first stage wave after wave; it ends on its elite, and after the
    // countdown the second stage is built
    ASSERT_TRUE(WaitFor([] {
        if (Spawner().CurState == SpawnManager::eState::End) return true;
        PlayerFires();
        return false;
    }, 20000)) << "wave " << Spawner().StageMobOrder << " of " << Spawner().StageMobDatas.size();
    EXPECT_FALSE(WorldMain::Inst()->IsClear) << "a further stage: no clear yet";
    ASSERT_TRUE(WaitFor([] { return WorldMain::Inst()->StageOrder == 2 && !WorldMain::Inst()->IsLoadStage; }, 2400));

    // the second stage to its end; its last wave brings the boss: the player holds fire until it
    // has landed and fights (that moment, its banner and its bar, is kept), then brings it down
    bool bossShot = false;
    ASSERT_TRUE(WaitFor([&bossShot] {
        if (Spawner().CurState == SpawnManager::eState::End) return true;
        if (Spawner().CurState == SpawnManager::eState::Boss && !bossShot) {
            const auto* boss = dynamic_cast<const EnemyChar*>(Spawner().Boss.get());
            if (!boss || boss->IsSpawning || boss->PlayFireDatas.empty()) return false;
            Frames(20);
            Shoot("stage-boss.png");
            bossShot = true;
        }
        PlayerFires();
        return false;
    }, 20000)) << "wave " << Spawner().StageMobOrder << " of " << Spawner().StageMobDatas.size();
    EXPECT_TRUE(bossShot) << "the boss came and fought";
    EXPECT_EQ(Spawner().TotalMobCount(), 0);
    Frames(20);
    Shoot("stage-clear.png");
    ASSERT_TRUE(WaitFor([] { return WorldMain::Inst()->IsClear; }, 600)) << "the last stage of the run: the clear";
    Frames(200);
    Shoot("stage-result.png");
    EXPECT_TRUE(WorldMain::Inst()->BlockEsc());
}

}  // namespace

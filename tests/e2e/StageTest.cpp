// Stages of the shipped content from the drop-in to the clear, played through the keyboard:
// the game starts, a run of the first two stages begins as the lobby's Play leaves it, the
// player drops in, the waves come and the scripted player (tests/support/StageFighter.h)
// picks its weapon with a tap and fights them with the fire, direction, dash, grenade, reload
// and swap keys alone; the first stage ends on its elite, the next is built behind the fades,
// and the second stage's boss comes, fights and falls; the stage clears into the ending, the
// free play and the result, and the result's button leads back to the lobby. The drop-in, a
// wave, the boss fighting under its banner, the clear and the result are kept under build/ as
// stage-*.png.

#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <string>

#include "app/GameMap.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/MainChar.h"
#include "characters/SpawnManager.h"
#include "core/GameCtrl.h"
#include "core/Loading.h"
#include "core/ProjectLayers.h"
#include "data/DataParserError.h"
#include "engine/base/Random.h"
#include "engine/object/Objects.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "profile/USER.h"
#include "engine/ui/Button.h"
#include "screens/UIWindowEndingScene.h"
#include "screens/UIWindowGameResult.h"
#include "screens/UIWindowIntroMain.h"
#include "support/RuntimeFixture.h"
#include "support/ScriptedPlayer.h"
#include "support/StageFighter.h"
#include "support/TempFolder.h"
#include "support/WorldScene.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPopupSpawnBoss.h"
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
        // one run, the same every time: the game's draws come from a fixed seed
        engine::Random::InitState(39);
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
    // the run goes on without drawing; a shot draws two frames (the player's picture is a
    // render texture, filled on the new backend's first frame) and more while the player
    // blinks hidden after a hit (and one for its mesh to show it), and keeps the last as
    // build/<file>
    static void Undrawn() { engine::Graphics::SetBackend(std::make_unique<engine::NullBackend>(1280, 720)); }
    static void Shoot(const std::string& file) {
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
        Frames(2);
        WaitFor([] {
            const BaseChar* main = CharManager::MainCharInst();
            return !main || !main->Skeleton() || main->Skeleton()->color.a > 0.5f;
        }, 30);
        Frames(1);  // the rig's mesh follows its colour at the next pose
        engine::Texture2D frame(1, 1);
        testing_support::SaveShot(file, frame);
        Undrawn();
    }
    static SpawnManager& Spawner() { return *SpawnManager::Inst(); }
    // the boss's arrival banner holds in the middle of its row
    static bool BossBannerHolds() {
        for (const UIPopupSpawnBoss* banner : engine::FindObjectsOfType<UIPopupSpawnBoss>()) {
            const auto* rect = banner->GetComponent<engine::RectTransform>();
            if (banner->IsUpdate && rect && std::abs(rect->anchoredPosition().x) < 1.0f) return true;
        }
        return false;
    }
    // what stands when a wait gives up: the spawner, the player and every other character
    static std::string Standing() {
        std::string out = " (counted " + std::to_string(Spawner().TotalMobCount()) + ")";
        for (BaseChar* c : CharManager::Inst()->All()) {
            const engine::Vector3 p = c->Trans->position();
            out += "\n  " + c->gameObject()->name() + " hp " + std::to_string(c->HP) + " at " + std::to_string(p.x) + ", " +
                   std::to_string(p.y);
        }
        return out;
    }

    testing_support::TempFolder folder_{"stage"};
};

TEST_F(StageRun, TwoStagesFromTheDropInThroughTheBossAndTheClearToTheResultAndBackToTheLobby) {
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
    // the weapon choice before the first stage: the player taps the card it likes best
    ASSERT_TRUE(WaitFor([] { return testing_support::StageFighter::ChooseWeapon(); }, 600));
    ASSERT_TRUE(WaitFor([] { return WorldMain::IsValid() && CharManager::MainCharInst() &&
                                    CharManager::MainCharInst()->gameObject()->activeSelf(); }, 600));
    // the picture once the falling player is well inside the view
    ASSERT_TRUE(WaitFor([] {
        return CharManager::MainCharInst()->Trans->position().y < engine::Camera::main()->transform()->position().y + 2.5f;
    }, 600));
    Shoot("stage-dropin.png");
    EXPECT_TRUE(CharManager::MainCharInst()->IsSpawning) << "still falling";
    ASSERT_TRUE(WaitFor([] { return WorldMain::Inst()->IsStart; }, 1200));
    ASSERT_TRUE(WaitFor([] { return Spawner().SpawnedMobCount > 0; }, 600));
    Frames(90);
    Shoot("stage-wave.png");
    EXPECT_GT(Spawner().TotalMobCount(), 0);

    // the player clears the first stage wave after wave; it ends on its elite, and after the
    // countdown the second stage is built
    testing_support::StageFighter fighter;
    ASSERT_TRUE(WaitFor([&fighter] {
        if (Spawner().CurState == SpawnManager::eState::End) return true;
        fighter.Step();
        return false;
    }, 40000)) << "wave " << Spawner().StageMobOrder << " of " << Spawner().StageMobDatas.size() << Standing();
    fighter.ReleaseAll();
    EXPECT_FALSE(WorldMain::Inst()->IsClear) << "a further stage: no clear yet";
    ASSERT_TRUE(WaitFor([] { return WorldMain::Inst()->StageOrder == 2 && !WorldMain::Inst()->IsLoadStage; }, 2400));

    // the second stage to its end; its last wave brings the boss under its banner (kept while
    // the banner holds in the middle), the boss lands and fights, and the player brings it down
    bool bossShot = false;
    bool bossFought = false;
    ASSERT_TRUE(WaitFor([&bossShot, &bossFought, &fighter] {
        if (Spawner().CurState == SpawnManager::eState::End) return true;
        if (!bossShot && BossBannerHolds()) {
            Shoot("stage-boss.png");
            bossShot = true;
        }
        const auto* boss = dynamic_cast<const EnemyChar*>(Spawner().Boss.get());
        if (boss && !boss->IsSpawning && !boss->PlayFireDatas.empty()) bossFought = true;
        fighter.Step();
        return false;
    }, 60000)) << "wave " << Spawner().StageMobOrder << " of " << Spawner().StageMobDatas.size() << Standing();
    fighter.ReleaseAll();
    EXPECT_TRUE(bossShot) << "the boss's banner";
    EXPECT_TRUE(bossFought) << "the boss came and fought";
    EXPECT_EQ(Spawner().TotalMobCount(), 0);
    EXPECT_TRUE(CharManager::MainCharInst()->IsLive()) << "the player came through";
    Frames(20);
    Shoot("stage-clear.png");
    ASSERT_TRUE(WaitFor([] { return WorldMain::Inst()->IsClear; }, 600)) << "the last stage of the run: the clear";
    EXPECT_TRUE(WorldMain::Inst()->BlockEsc());

    // the ending picture takes a tap once it has faded in; the free play follows, then the
    // result, whose lobby button takes the run back to the lobby
    ASSERT_TRUE(WaitFor([] {
        auto* ending = UIWindowManager::Find<UIWindowEndingScene>();
        return ending && ending->IsShow() && ending->TouchBtn && ending->TouchBtn->interactable();
    }, 1200)) << "the ending";
    testing_support::TapUI(UIWindowManager::Find<UIWindowEndingScene>()->TouchBtn.get());
    ASSERT_TRUE(WaitFor([] {
        auto* result = UIWindowManager::Find<UIWindowGameResult>();
        return result && result->IsShow();
    }, 1200)) << "the result";
    // the figures count up, then the lobby button shows
    ASSERT_TRUE(WaitFor([] { return UIWindowManager::Find<UIWindowGameResult>()->LobbyBtn->gameObject()->activeInHierarchy(); },
                        3600)) << "the result's lobby button";
    Shoot("stage-result.png");
    testing_support::TapUI(UIWindowManager::Find<UIWindowGameResult>()->LobbyBtn.get());
    ASSERT_TRUE(WaitFor([] { return Active() == "Lobby"; }, 1200)) << "back in the lobby";
}

}  // namespace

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

#include "ShippedRunFixture.h"
#include "characters/EnemyChar.h"
#include "core/AtlasManager.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/UIWindowEndingScene.h"
#include "screens/UIWindowGameResult.h"
#include "support/StageFighter.h"
#include "ui/UIPopupSpawnBoss.h"
#include "world/WorldMain.h"

namespace {

using testing_support::WaitFor;

class StageRun : public e2e_support::ShippedRunFixture {
protected:
    StageRun() : ShippedRunFixture("stage") {}

    // the boss's arrival banner holds in the middle of its row
    static bool BossBannerHolds() {
        for (const UIPopupSpawnBoss* banner : engine::FindObjectsOfType<UIPopupSpawnBoss>()) {
            const auto* rect = banner->GetComponent<engine::RectTransform>();
            if (banner->IsUpdate && rect && std::abs(rect->anchoredPosition().x) < 1.0f) return true;
        }
        return false;
    }
};

TEST_F(StageRun, TwoStagesFromTheDropInThroughTheBossAndTheClearToTheResultAndBackToTheLobby) {
    engine::SceneManager::LoadScene("Load");
    Frames(1);
    Returning();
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
    // the title's art is not drawn in a stage: its atlas was let go, while the hud's stays
    EXPECT_FALSE(AtlasManager::Inst()->HasAtlas("UIIntro"));
    EXPECT_TRUE(AtlasManager::Inst()->HasAtlas("UIHud"));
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
    }, 40000)) << Standing();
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
    }, 60000)) << Standing();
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
    ASSERT_TRUE(WaitFor([] { return Active() == "Lobby" && UIWindowManager::IsShow<UIWindowLobbyMain>(); }, 1200))
        << "back in the lobby";
    // the battle's atlases are let go in the lobby; the lobby's own art is loaded again
    for (const char* battle : {"UIHud", "UILive", "UIEnding", "UIIntro"}) {
        EXPECT_FALSE(AtlasManager::Inst()->HasAtlas(battle)) << battle;
    }
    EXPECT_TRUE(AtlasManager::Inst()->HasAtlas("UILobby"));
}

}  // namespace

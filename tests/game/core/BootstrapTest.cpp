// The start-up through "Load": the reset, the managers it makes and keeps, the hand-over
// to "Intro" and on to "Lobby", and restarts through "Load".

#include <gtest/gtest.h>

#include <string>

#include "core/GameCtrl.h"
#include "app/GameMap.h"
#include "core/Loading.h"
#include "core/LoadingMain.h"
#include "data/DataManager.h"
#include "data/DataParserError.h"
#include "data/SPRITE_INFO.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "game/data/DataTestSupport.h"
#include "profile/CollectionManager.h"
#include "profile/Server.h"
#include "profile/SocialServiceManager.h"
#include "profile/SoundManager.h"
#include "profile/User.h"
#include "profile/VideoAdsHelper.h"
#include "data/TUTORIAL_INFO.h"
#include "screens/TutorialManager.h"
#include "screens/UIWindowIntroMain.h"
#include "screens/UIWindowSpec.h"
#include "profile/USER.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"
#include "core/Pool_World.h"

namespace {

// Runs the real scenes from a clean start. Global state is reset on both sides of a test because
// the managers and static flags would otherwise carry over.
class Bootstrap : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        DataParserError::ResetForTests();
        // Preferences go to a temporary folder, so a test starts without a saved profile and
        // leaves the machine's own alone.
        engine::PreferenceStore::ResetShared(folder_ / "prefs.json");
        GameMap::Register();
    }
    void TearDown() override {
        engine::PreferenceStore::ResetShared();
        SPRITE_INFO::SetAtlasLoader({});  // the start-up's atlas cache goes with the test
        DataParserError::ResetForTests();
        GameCtrl::Reset();
        RuntimeFixture::TearDown();
    }

    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

    // Runs frames until the scene is active (at most ten seconds of game).
    static bool RunUntil(const std::string& scene) {
        // The limit turns a scene that never comes into a failed check, not a hang.
        for (int i = 0; i < 600 && Active() != scene; ++i) Frames(1);
        return Active() == scene;
    }

    // Runs on to the lobby as a player would: the quality choice when it is asked, then the
    // title's tap once its start-up steps have ended (with the prologue already seen).
    static bool RunToLobby() {
        for (int i = 0; i < 3000 && Active() != "Lobby"; ++i) {
            Frames(1);
            // The window manager may not exist in the first frames, so it is checked before any
            // window is asked for.
            if (!UIWindowManager::IsValid() || Active() != "Intro") continue;
            if (UIWindowManager::IsShow<UIWindowSpec>()) UIWindowManager::Find<UIWindowSpec>()->OnHight();
            UIWindowIntroMain* title = UIWindowManager::IsShow<UIWindowIntroMain>() ? UIWindowManager::Find<UIWindowIntroMain>() : nullptr;
            if (title && title->TouchBtn && title->TouchBtn->interactable()) {
                // Set just before the tap, as a start-up loads the profile anew and would undo an
                // earlier change.
                USER::Data().Opening = true;
                title->OnStartGame();
            }
        }
        return Active() == "Lobby";
    }

    template <typename T>
    static size_t Count() {
        // Counting live objects reveals a duplicate manager, which a check through Inst() would
        // miss.
        return engine::FindObjectsOfType<T>(true).size();
    }

    static void ExpectOneOfEachManager() {
        EXPECT_EQ(Count<DataManager>(), 1u);
        EXPECT_EQ(Count<User>(), 1u);
        EXPECT_EQ(Count<UIWindowManager>(), 1u);
        EXPECT_EQ(Count<Server>(), 1u);
        EXPECT_EQ(Count<SoundManager>(), 1u);
        EXPECT_EQ(Count<VideoAdsHelper>(), 1u);
        EXPECT_EQ(Count<SocialServiceManager>(), 1u);
        EXPECT_EQ(Count<CollectionManager>(), 1u);
    }

    // Members outlive TearDown, so the store has already let go of this folder when it is deleted.
    testing_support::TempFolder folder_{"bootstrap"};
};

TEST_F(Bootstrap, TheGameStartsThroughLoadAndIntoTheLobby) {
    engine::SceneManager::LoadScene("Load");
    Frames(1);
    EXPECT_EQ(Active(), "Load");
    EXPECT_TRUE(DataManager::IsValid());
    EXPECT_TRUE(Server::IsValid());
    EXPECT_TRUE(User::IsValid());
    // The start-up is spread over frames: tables, server and profile come in the first,
    // collections and sound by the second.
    EXPECT_FALSE(CollectionManager::IsValid());
    // The folder began empty, so a key here means the new profile was saved in the first frame.
    EXPECT_TRUE(engine::PreferenceStore::Shared().HasKey(User::kSaveKey));

    Frames(1);
    EXPECT_TRUE(CollectionManager::IsValid());
    EXPECT_TRUE(SoundManager::IsValid());
    EXPECT_EQ(Loading<UIWindowLoadingMain>::CurScene, eScene::Intro);
    ASSERT_TRUE(RunUntil("Intro"));
    ASSERT_TRUE(RunToLobby());
    ExpectOneOfEachManager();
}

TEST_F(Bootstrap, RestartsRebuildTablesAndProfileAndKeepEverythingElse) {
    engine::SceneManager::LoadScene("Load");
    ASSERT_TRUE(RunToLobby());
    // A Ref turns false when its object is destroyed. These are taken once, outside the loop, to
    // prove that the same four objects last through three restarts.
    const engine::Ref<Server> server(Server::Inst());
    const engine::Ref<SoundManager> sound(SoundManager::Inst());
    const engine::Ref<CollectionManager> collections(CollectionManager::Inst());
    const engine::Ref<VideoAdsHelper> ads(VideoAdsHelper::Inst());
    // Raised by hand to show that a restart doesn't lower it.
    DataParserError::Value = true;

    for (int restart = 0; restart < 3; ++restart) {
        SCOPED_TRACE(restart);
        // Taken anew on each pass, since a restart replaces both objects.
        const engine::Ref<DataManager> tables(DataManager::Inst());
        const engine::Ref<User> profile(User::Inst());
        User::Inst()->Data.TutorialID = 77;  // changed but not saved: the restart reloads
        // Slow time, a pause, an open window and a live pool are what the restart has to clear
        // away.
        GameCtrl::SetTimeScale(0.5f);
        GameCtrl::SetPause(true);
        const engine::Ref<UIWindowLoadingMain> window(UIWindowManager::Show<UIWindowLoadingMain>());
        ASSERT_TRUE(window);
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        ASSERT_TRUE(ObjectPool::IsValid());

        Loading<UIWindowLoadingMain>::NowLoading(eScene::Load);
        // No frame has run since NowLoading, so these resets happen in the call itself. The window
        // is merely hidden here; it is destroyed with the scene change, as checked below.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(GameCtrl::IsPause());
        EXPECT_FALSE(UIWindowManager::IsShow<UIWindowLoadingMain>());
        EXPECT_FALSE(ObjectPool::IsValid());
        ASSERT_TRUE(RunUntil("Load"));
        EXPECT_FALSE(window);
        ASSERT_TRUE(RunToLobby());

        EXPECT_FALSE(tables);
        EXPECT_FALSE(profile);
        // The unsaved 77 is gone, so the profile came from the store and not from memory.
        EXPECT_EQ(User::Inst()->Data.TutorialID, 0);
        EXPECT_NE(DataManager::Find<CharInfoTable>(), nullptr);
        EXPECT_TRUE(server && sound && collections && ads);
        EXPECT_EQ(Server::Inst(), server.get());
        EXPECT_EQ(CollectionManager::Inst(), collections.get());
        EXPECT_TRUE(DataParserError::Value);
        ExpectOneOfEachManager();
    }
}

TEST_F(Bootstrap, ADamagedTableStillReachesTheLobbyWithTheStartError) {
    data_test::FixtureFiles files;
    // Written before the scene is loaded, so the start-up reads this row. SetUp lowered the error
    // flag, so the true below comes from this start.
    files.Write("TextData", "txt_a|가|a|a|a|a|a|a|a|a|a|a|a\n", false);
    engine::SceneManager::LoadScene("Load");
    ASSERT_TRUE(RunToLobby());
    EXPECT_TRUE(DataParserError::Value);
    EXPECT_TRUE(User::IsValid());
    EXPECT_EQ(User::Inst()->Data.CharList.size(), 0u);
}

TEST_F(Bootstrap, TheTutorialFlagFollowsTheSavedStep) {
    engine::SceneManager::LoadScene("Load");
    Frames(2);
    const bool fresh = TutorialManager::Enabled;
    // The expected value is asked of the table code and not written out, so the test holds when
    // the tutorial steps change.
    EXPECT_EQ(fresh, TUTORIAL_INFO::EnableTutorial(0));
    User::Inst()->Data.TutorialID = 1000000;
    // Saved, unlike the 77 in the restart test, because this value has to survive the reload.
    User::Inst()->SaveData(true);
    Loading<UIWindowLoadingMain>::NowLoading(eScene::Load);
    Frames(3);
    EXPECT_FALSE(TutorialManager::Enabled);
}

TEST_F(Bootstrap, TheLoadingRouteFillsItsWindowOnGameTimeThenActivatesTheScene) {
    // Starting from another scene goes straight to the loading route, without the start-up that
    // "Load" runs.
    engine::SceneManager::LoadScene("World");
    Frames(1);
    GameCtrl::SetTimeScale(0.5f);
    Loading<UIWindowLoadingMain>::AsyncLoading(eScene::Lobby);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(RunUntil("Loading"));
    Frames(1);
    const engine::Ref<UIWindowLoadingMain> window(UIWindowManager::Find<UIWindowLoadingMain>());
    EXPECT_TRUE(UIWindowManager::IsShow<UIWindowLoadingMain>());
    // Thirty frames are half a second, so the minimum is about one second. The scene must still be
    // "Loading" then, however soon the lobby is ready.
    Frames(30);  // half of the minimum time
    EXPECT_EQ(Active(), "Loading");
    ASSERT_TRUE(RunToLobby());
    EXPECT_FALSE(window);
    EXPECT_EQ(Loading<UIWindowLoadingMain>::CurScene, eScene::Lobby);
}

}  // namespace

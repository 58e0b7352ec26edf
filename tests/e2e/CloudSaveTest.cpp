// The cloud save against a real onair-cloud server (tools/cloud) on a loopback port, played
// through the input layer only: a returning player signed in at the title saves from the
// options window; the game's data folder is then wiped (all but the device's game-services
// account, which a reinstall keeps) and the fresh game, signed in again, loads the copy back
// from the options window and restarts into it with the saved gold. The lobby after the load
// is kept under build/ as e2e-cloud-loaded.png.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ShippedRunFixture.h"
#include "engine/resources/Settings.h"
#include "engine/services/Services.h"
#include "profile/FirebaseManager.h"
#include "profile/SocialServiceManager.h"
#include "screens/UIWindowLobbyHud.h"
#include "screens/UIWindowOption.h"
#include "support/CloudServerProcess.h"
#include "ui/UIWindowMessage.h"

namespace {

using testing_support::TapUI;
using testing_support::WaitFor;

// the server answers on its own time: a lobby frame is cheap, so this many frames leave it
// far more than it needs
constexpr int kServerFrames = 200000;

class CloudSave : public e2e_support::ShippedRunFixture {
protected:
    CloudSave() : ShippedRunFixture("cloudsave") {}

    void TearDown() override {
        ShippedRunFixture::TearDown();
        engine::Settings::ResetForTests();
    }
    // the game's services on the server, the title waiting for their answers however long
    void UseServer() {
        engine::Settings::Override("services", "cloudAddress", server_->Address());
        engine::Settings::Override("services", "startStepTimeoutSeconds", "1000000");
        engine::Services::ResetForTests();
    }
    static bool SignedIn() {
        return SocialServiceManager::IsLogin() && FirebaseManager::IsValid() && FirebaseManager::Inst()->IsValidUser();
    }
    static UIWindowOption* OpenOptions() {
        TapUI(NamedButton(*UIWindowLobbyHud::Inst, "Option"));
        Frames(10);
        auto* options = UIWindowManager::Find<UIWindowOption>();
        return options && options->IsShow() ? options : nullptr;
    }
    // the open message box answered with its OK, in whichever layout it shows
    static void AnswerOK() {
        ASSERT_TRUE(WaitFor([] { return UIWindowManager::IsShow<UIWindowMessage>(); }, kServerFrames)) << "a message";
        auto* message = UIWindowManager::Find<UIWindowMessage>();
        TapUI(Active(message->OKBtn2.get()) ? message->OKBtn2.get() : message->OKBtn.get());
    }

    testing_support::TempFolder serverFolder_{"cloudsave-server"};
    std::unique_ptr<testing_support::CloudServerProcess> server_ =
        std::make_unique<testing_support::CloudServerProcess>(serverFolder_ / "server.sqlite");
};

TEST_F(CloudSave, ASaveComesBackFromTheServerAfterTheDataFolderIsWiped) {
    ASSERT_TRUE(server_->Running());
    UseServer();
    EnterLobby([] { USER::AddGold(4321, false); });
    const std::int64_t gold = USER::Data().GetGold();
    ASSERT_TRUE(WaitFor(SignedIn, kServerFrames)) << "signed in at the title";
    UIWindowOption* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->BtnSave->interactable());
    TapUI(options->BtnSave.get());
    AnswerOK();  // save to the cloud?
    ASSERT_TRUE(WaitFor([] { return !USER::Data().ServerSavedTime.empty(); }, kServerFrames)) << "the upload";
    AnswerOK();  // saved

    // the data folder wiped but for the device's game-services account
    TearDown();
    const std::filesystem::path account = folder_ / "services" / "player.json";
    const std::filesystem::path aside = serverFolder_ / "player.json";
    ASSERT_TRUE(std::filesystem::exists(account)) << "the game-services account";
    std::filesystem::copy_file(account, aside);
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) std::filesystem::remove_all(entry.path());
    std::filesystem::create_directories(account.parent_path());
    std::filesystem::copy_file(aside, account);
    SetUp();
    UseServer();

    EnterLobby();
    EXPECT_NE(USER::Data().GetGold(), gold) << "a fresh profile";
    EXPECT_TRUE(USER::Data().ServerSavedTime.empty());
    ASSERT_TRUE(WaitFor(SignedIn, kServerFrames)) << "signed in again";
    options = OpenOptions();
    ASSERT_NE(options, nullptr);
    TapUI(options->BtnLoad.get());
    AnswerOK();  // load the copy saved then?
    ASSERT_TRUE(WaitFor([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }, kServerFrames))
        << "the restart into the loaded copy";
    EXPECT_EQ(USER::Data().GetGold(), gold) << "the saved gold is back";
    EXPECT_FALSE(USER::Data().ServerSavedTime.empty());
    UIWindowIntroMain* title = UIWindowManager::Find<UIWindowIntroMain>();
    ASSERT_TRUE(WaitFor([title] { return Active(title->TabToStart.get()); }, kServerFrames));
    TapUI(title->TouchBtn.get());
    ASSERT_TRUE(WaitFor([] { return Active() == "Lobby" && LobbyMain::IsValid() && LobbyMain::Inst()->IsStart; }, 1200));
    Frames(20);
    Shoot("e2e-cloud-loaded.png");
    EXPECT_EQ(UIWindowLobbyHud::Inst->Gold->text(), engine::Format("{0:N0}", gold));
    const UserData saved = Saved();
    EXPECT_EQ(saved.Gold, gold) << "the loaded copy saved locally";
}

}  // namespace

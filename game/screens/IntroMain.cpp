/*
 * Runs the title scene's start-up as one coroutine that awaits the cloud, ads, sign-in and version
 * steps in that order. The first three hand their service a callback that shares a Wait object
 * with the step, and Poll holds the step until the callback clears the flag or time runs out. The
 * version step watches the checker's own flag instead, and may then wait for the player.
 */
#include "screens/IntroMain.h"

#include "core/STRING.h"
#include "core/VersionChecker.h"
#include "engine/base/Log.h"
#include "engine/resources/Settings.h"
#include "engine/runtime/Time.h"
#include "profile/AdMobManager.h"
#include "profile/FirebaseManager.h"
#include "profile/Server.h"
#include "profile/SocialServiceManager.h"
#include "profile/SoundManager.h"
#include "profile/StoreHelper.h"
#include "profile/USER.h"
#include "screens/UIWindowIntroMain.h"
#include "screens/UIWindowSpec.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"

void IntroMain::Awake() {
    StepTimeout = static_cast<float>(engine::Settings::Number("services", "startStepTimeoutSeconds", kDefaultStepTimeout));
}

void IntroMain::Start() {
    if (SoundManager* sound = SoundManager::Inst()) sound->PlayBGM("BGM_Start", 1.0f);
    if (!USER::Option().ChooseSpec) {
        UIWindowManager::Show<UIWindowSpec>();
        return;
    }
    StartCoroutine(_StartStep());
}

engine::Routine IntroMain::_StartStep() {
    // The window may be absent, so it is tested before each use and the steps run without it.
    IntroWin = UIWindowManager::Find<UIWindowIntroMain>();
    if (IntroWin) IntroWin->Show(STRING::Get("txt_intro_loading"));
    iOS_Helper::ConfirmATT();
    co_await _StepFirebase();
    co_await _StepAdmob();
    if (IntroWin) IntroWin->Show(STRING::Get("txt_intro_login_aos"));
    co_await _StepLogin();
    if (IntroWin) IntroWin->Show(STRING::Get("txt_intro_version"));
    co_await _StepVersion();
    if (IntroWin) IntroWin->EndLoad();
}

engine::Routine IntroMain::Poll(std::shared_ptr<Wait> wait, const char* step) {
    const float start = engine::Time::unscaledTime();
    // The flag is tested before the first pause, so a service that answered during its own call
    // costs no delay.
    while (wait->wait) {
        if (engine::Time::unscaledTime() - start >= StepTimeout) {
            wait->wait = false;
            // Tells callbacks that look at it that the step is over. The callbacks hold the Wait
            // through a shared_ptr, so it stays alive for an answer that comes after the routine
            // has ended.
            wait->gaveUp = true;
            engine::Log::Warning(std::string("intro: no answer from the ") + step + " step in " +
                                 std::to_string(static_cast<int>(StepTimeout)) + " s; going on without it");
            break;
        }
        co_await engine::WaitForSeconds{0.1f};
    }
}

engine::Routine IntroMain::_StepFirebase() {
    if (FirebaseManager::IsValid()) co_return;
    FirebaseManager* cloud = FirebaseManager::Inst();
    if (!cloud) co_return;
    auto wait = std::make_shared<Wait>();
    // Raised before Init is called: a callback may run inside the call, and raising the flag
    // afterwards would wipe out its answer.
    wait->wait = true;
    cloud->Init([wait](bool ok) {
        if (wait->gaveUp) return;
        wait->wait = false;
        if (!ok) return;
        Server* server = Server::Inst();
        if (!server) return;
        // Raised again for the second request, so a successful Init does not end the step until
        // LoadData answers. Both requests share the one StepTimeout that Poll counts.
        wait->wait = true;
        server->LoadData([wait](bool loaded) {
            // Without this test a late load would still update the purchase limits after start-up
            // had moved on.
            if (wait->gaveUp) return;
            if (loaded) USER::UpdateShopLimitTime();
            wait->wait = false;
        });
    });
    co_await Poll(wait, "cloud");
}

engine::Routine IntroMain::_StepAdmob() {
    auto wait = std::make_shared<Wait>();
    wait->wait = true;
    // The result is ignored: a refusal ends the step just as a success does.
    AdMobManager::Create([wait](bool) { wait->wait = false; });
    co_await Poll(wait, "ads");
}

engine::Routine IntroMain::_StepLogin() {
    if (SocialServiceManager::IsLogin()) co_return;
    SocialServiceManager* games = SocialServiceManager::Inst();
    if (!games) co_return;
    auto wait = std::make_shared<Wait>();
    wait->wait = true;
    games->Login([wait](bool) { wait->wait = false; });
    co_await Poll(wait, "sign-in");
}

engine::Routine IntroMain::_StepVersion() {
    // Called for its effect alone; the outcome is read from the static VersionChecked.
    VersionChecker::Inst();
    const float start = engine::Time::unscaledTime();
    while (!VersionChecker::VersionChecked) {
        if (engine::Time::unscaledTime() - start >= StepTimeout) {
            engine::Log::Warning("intro: the version check did not finish; going on without it");
            co_return;
        }
        co_await engine::WaitForSeconds{0.05f};
    }
    if (!VersionChecker::CheckVersion()) co_return;
    // the player's answer, not a service's: no time-out
    auto answer = std::make_shared<bool>(true);
    MESSAGE::Show(eMessageType::VersionUpdate, STRING::Get("txt_update_latest_version"), [answer](eMessageResultType result) {
        // Any answer lets start-up continue; only OK opens the store first.
        if (result == eMessageResultType::OK) StoreHelper::OpenStore();
        *answer = false;
    });
    // If no message is showing, no answer can be expected, and the loop below would hold up
    // start-up for good.
    if (!MESSAGE::IsShow()) co_return;
    while (*answer) co_await engine::NextFrame{};
}
